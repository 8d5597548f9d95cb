/*
 * Moves objects in their parent's space, on a circle or from side to side. The first frame
 * replaces zero settings by 1 and stops the movement, so an activation made before it does not
 * last. After that each update advances an angle or an X by frame time and speed, unless stopped.
 */
#include "framework/movement/Movements.h"

#include "engine/physics/Collider2D.h"
#include "framework/utility/OrluxExtensions.h"

namespace ringlets {

namespace {

constexpr float kSwing = 2;  // local units to each side

float OneIfZero(float value) {
    return value == 0 ? 1 : value;
}

}  // namespace

void CircularMovement::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Speed", Speed);
    fields("Radius", Radius);
    fields("startingAngle", startingAngle);
}

void CircularMovement::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    Speed = OneIfZero(Speed);
    Radius = OneIfZero(Radius);
    angleStep = startingAngle;
    Place();
    StopMovement();
}

void CircularMovement::OnUpdate() {
    if (stopMovement) return;
    angleStep += DeltaTime() * Speed;
    if (angleStep >= 2 * kPi || angleStep < 0) angleStep = 0;
    Place();
}

// Angle 0 lies at (Radius, 0); with radius 2, a quarter turn gives (0, 2). The local z is kept.
void CircularMovement::Place() {
    Owner().SetLocalPosition(
        {Vec2{std::cos(angleStep), std::sin(angleStep)} * Radius, Owner().LocalPosition().z});
}

void LinearMovement::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Speed", Speed);
    fields("X", X);
    fields("GoDx", GoDx);
}

void LinearMovement::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    Speed = OneIfZero(Speed);
    X = OneIfZero(X);
    StopMovement();
}

void LinearMovement::OnUpdate() {
    if (stopMovement) return;
    const float end = GoDx ? kSwing : -kSwing;
    // The clamp lands exactly on the end, which the equality test below relies on: 1.95 + 0.1
    // becomes 2, and the direction flips.
    X = std::clamp(X + std::copysign(1.0f, end) * DeltaTime() * Speed, -kSwing, kSwing);
    if (X == end) GoDx = !GoDx;
    OrluxExtensions::SetLocalX(Owner(), X);
}

void LinearMovement::SetMoving(bool moving) {
    stopMovement = !moving;
    // The collider is optional; an object without one still moves.
    if (const auto collider = GetComponent<CircleCollider2D>()) collider->SetEnabled(moving);
}

}  // namespace ringlets
