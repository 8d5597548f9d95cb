/*
 * Places each kind of collider in the world as a Shape2D, a list of corners with a radius around
 * them. A subclass's ScaledShape gives corners around the origin at the object's scale, and
 * WorldShape then turns and moves them. Point tests, bounds and PhysicsWorld use that result,
 * which is computed anew on each call and so follows the object.
 */
#include "engine/physics/Collider2D.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

void Collider2D::Describe(Fields& fields) {
    fields("offset", offset);
    fields("isTrigger", isTrigger);
}

void Collider2D::OnEnable() {
    ThePhysics().Add(*this);
}

void Collider2D::OnDisable() {
    ThePhysics().Remove(*this);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return IsLive() && WorldShape().Contains(worldPoint);
}

Bounds Collider2D::WorldBounds() const {
    const Shape2D shape = WorldShape();
    const float z = Owner().Position().z;
    // A polygon without points has no front corner to read, so its bounds shrink to the object's
    // position.
    const Vec3 first{shape.corners.empty() ? Owner().Position2D() : shape.corners.front(), z};
    Bounds bounds{first, first};
    for (const Vec2 corner : shape.corners) {
        bounds.Encapsulate({corner - shape.radius, z});
        bounds.Encapsulate({corner + shape.radius, z});
    }
    return bounds;
}

Shape2D Collider2D::WorldShape() const {
    // An axis's length is the scale and its direction the rotation. ScaledShape takes the lengths,
    // so only unit axes may follow, or scale would count twice: a half width of 1 at scale 2 must
    // become 2, not 4.
    const Vec2 xAxis = Owner().TransformVector({1, 0, 0}), yAxis = Owner().TransformVector({0, 1, 0});
    const Vec2 center = Owner().TransformPoint({offset, 0});
    Shape2D shape = ScaledShape({glm::length(xAxis), glm::length(yAxis)});
    for (Vec2& corner : shape.corners)
        corner = center + Normalized(xAxis) * corner.x + Normalized(yAxis) * corner.y;
    return shape;
}

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("size", size);
}

Shape2D BoxCollider2D::ScaledShape(Vec2 scale) const {
    const Vec2 half = size * scale / 2.0f;
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("radius", radius);
}

Shape2D CircleCollider2D::ScaledShape(Vec2 scale) const {
    return {{Vec2{0}}, radius * std::max(scale.x, scale.y)};
}

void CapsuleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("size", size);
}

Shape2D CapsuleCollider2D::ScaledShape(Vec2 scale) const {
    const Vec2 half = size * scale / 2.0f;
    // Size {1, 2} at scale 1 gives half {0.5, 1} and radius 0.5, so the corners are {0, -0.5} and
    // {0, 0.5}.
    const float radius = std::min(half.x, half.y);
    return {{radius - half, half - radius}, radius};
}

void PolygonCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("points", points);
}

Shape2D PolygonCollider2D::ScaledShape(Vec2 scale) const {
    Shape2D shape{points};
    for (Vec2& corner : shape.corners) corner *= scale;
    return shape;
}

}  // namespace ringlets
