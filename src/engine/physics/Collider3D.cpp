/*
 * Answers ray and sphere queries by testing every live collider on the asked layers, one box after
 * another. Each test moves the query into the object's own space, where the box lies along the
 * axes, and reports points and distances in world units. Raycast is the front of RaycastAll's
 * sorted list, so it costs as much.
 */
#include "engine/physics/Collider3D.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/scene/World.h"

namespace ringlets {

namespace {

std::vector<Ref<Collider3D>> CollidersOn(LayerMask layers) {
    auto colliders = FindComponents<Collider3D>();
    std::erase_if(colliders,
                  [layers](const auto& c) { return !c->IsLive() || !layers.Has(c->Owner().Layer()); });
    return colliders;
}

std::optional<RaycastHit> Intersect(Collider3D& collider, Vec3 origin, Vec3 direction) {
    const Vec3 start = collider.Owner().InverseTransformPoint(origin) - collider.center;
    // The local heading is not made unit length again: a step along it matches the same step along
    // the world ray, so `enter` is already a world distance.
    const Vec3 heading = collider.Owner().InverseTransformVector(direction);
    const Vec3 half = collider.size / 2.0f;
    // Starting at 0 drops boxes behind the origin, and gives a ray that starts inside a box a hit
    // at distance 0.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (heading[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // Where the ray crosses the two faces of this axis: start -2, heading 1 and half 0.5 give
        // 1.5 and 2.5. The ray is in the box while it is between the faces of all three axes. With
        // no depth both values are equal, which still counts as a hit.
        const float a = (-half[axis] - start[axis]) / heading[axis],
                    b = (half[axis] - start[axis]) / heading[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    if (enter > leave) return std::nullopt;
    return RaycastHit{collider, origin + direction * enter, enter,
                      Vec2{start + heading * enter} / Vec2{collider.size} + 0.5f};
}

}  // namespace

void Collider3D::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, LayerMask layers) {
    std::vector<RaycastHit> hits;
    for (const auto& collider : CollidersOn(layers)) {
        if (const auto hit = Intersect(*collider, origin, Normalized(direction))) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, LayerMask layers) {
    const auto hits = RaycastAll(origin, direction, layers);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::vector<Ref<Collider3D>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    auto colliders = CollidersOn(layers);
    std::erase_if(colliders, [&](const auto& c) {
        const Vec3 half = c->size / 2.0f;
        const Vec3 nearest =
            glm::clamp(c->Owner().InverseTransformPoint(center), c->center - half, c->center + half);
        // Measured in world space, so the object's scale does not stretch the radius. A box that
        // just touches the sphere stays in.
        return glm::distance(c->Owner().TransformPoint(nearest), center) > radius;
    });
    return colliders;
}

}  // namespace ringlets
