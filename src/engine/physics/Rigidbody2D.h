#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace ringlets {

enum class BodyType { Dynamic, Kinematic, Static };

/// Lets physics move an object. The object's placement is the truth: whoever moves it, or one of its
/// ancestors, takes the body along. Everything here is cheap to change on every frame.
class Rigidbody2D final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    BodyType Type() const { return bodyType; }
    /// A body that becomes static stops.
    void SetType(BodyType type);
    bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
    Vec2 Position() const;

    /// Changes a dynamic body's velocity at once; others ignore it.
    void AddImpulse(Vec2 impulse) {
        if (bodyType == BodyType::Dynamic && !freezePosition) velocity += impulse / mass;
    }
    /// Carries a kinematic body to `position` in the next step, pulling what is jointed to it.
    void MovePosition(Vec2 position) { destination = position; }

    Vec2 velocity{0};           // units a second
    float angularVelocity = 0;  // degrees a second
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;  // each step divides the velocity by 1 + drag * step
    float angularDrag = 0.05f;
    /// Pushes and gravity never make it faster than this. Box2D's own limit is 2 units a step.
    float maxSpeed = 100;
    bool freezePosition = false;
    bool freezeRotation = false;

private:
    friend class PhysicsWorld;
    friend class Joint2D;

    void BeforeStep(float step, Vec2 gravity);
    void ApplyType();
    void ApplyPlacement();
    void AfterStep();

    BodyType bodyType = BodyType::Dynamic;
    std::optional<Vec2> destination;
    b2Body* body = nullptr;
    unsigned knownPlacement = 0;
    Vec2 startPosition{0};  // of this step
    float startAngle = 0;   // radians
};

}  // namespace ringlets
