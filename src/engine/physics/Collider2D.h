#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

namespace ringlets {

/// A shape on a scene object. It answers point tests wherever its object is now, and meets the
/// colliders of those layers that `PhysicsSettings` pairs with its own.
class Collider2D : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// False while it is disabled.
    bool OverlapPoint(Vec2 worldPoint) const;
    Bounds WorldBounds() const;
    Shape2D WorldShape() const;

    Vec2 offset{0};
    /// A trigger pushes nothing: it reports colliders that come and go, if one of the two has a body.
    bool isTrigger = false;
    Signal<Ref<Collider2D>> TriggerEntered, TriggerExited;

private:
    /// The shape around `offset`, for an object of that scale.
    virtual Shape2D ScaledShape(Vec2 scale) const = 0;
};

/// A rectangle.
class BoxCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    Vec2 size{1};

private:
    Shape2D ScaledShape(Vec2 scale) const override;
};

/// A circle, which stays round at any scale.
class CircleCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;

private:
    Shape2D ScaledShape(Vec2 scale) const override;
};

/// A rectangle whose shorter sides are half circles.
class CapsuleCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    Vec2 size{1, 2};

private:
    Shape2D ScaledShape(Vec2 scale) const override;
};

/// Any polygon.
class PolygonCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    std::vector<Vec2> points;

private:
    Shape2D ScaledShape(Vec2 scale) const override;
};

}  // namespace ringlets
