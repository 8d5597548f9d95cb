#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

class b2DistanceJoint;
class b2World;

namespace ringlets {

/// Keeps its object's body at a distance from another body, or from a point of the world.
class Joint2D : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody2D> connectedBody;
    /// Each from its body's origin. Without a connected body, `connectedAnchor` is a world point.
    Vec2 anchor{0}, connectedAnchor{0};
    /// World units. When negative, it becomes the distance that the joint first finds.
    float distance = -1;

protected:
    /// Sets the limits and the stiffness.
    virtual void Tune(b2DistanceJoint& joint) const = 0;
    static void SetLengths(b2DistanceJoint& joint, float shortest, float rest, float longest);

private:
    friend class PhysicsWorld;

    void BeforeStep(b2World& world, b2Body& ground);
    void Connect(b2World& world, b2Body& ground);

    Ref<Rigidbody2D> ownBody;
    b2DistanceJoint* joint = nullptr;
};

/// A rod, or with `maxDistanceOnly` a rope.
class DistanceJoint2D final : public Joint2D {
public:
    void Describe(Fields& fields) override;

    bool maxDistanceOnly = false;
    /// The share of its distance by which a rope can shorten.
    float slack = 1;
    /// Makes the distance grow and shrink with the object's world scale.
    bool scalesWithObject = false;

private:
    void Tune(b2DistanceJoint& joint) const override;
};

/// A spring that rests at its distance.
class SpringJoint2D final : public Joint2D {
public:
    void Describe(Fields& fields) override;

    float frequency = 1;     // swings a second
    float dampingRatio = 0;  // 1 just stops the swinging

private:
    void Tune(b2DistanceJoint& joint) const override;
};

}  // namespace ringlets
