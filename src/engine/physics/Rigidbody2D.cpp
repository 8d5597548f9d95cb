/*
 * Carries a body's state between its scene object and Box2D around each physics step. BeforeStep
 * hands over type, mass, placement and velocity, with gravity, drag and the speed limit already
 * worked in; AfterStep brings back where the solver left the body. Placement is handed over only
 * when the object's version differs from the one last seen.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

namespace {

constexpr float kRestSpeed = 0.01f;  // drag alone would never quite stop a body

}  // namespace

void Rigidbody2D::Describe(Fields& fields) {
    fields("bodyType", bodyType);
    fields("mass", mass);
    fields("gravityScale", gravityScale);
    fields("linearDrag", linearDrag);
    fields("angularDrag", angularDrag);
    fields("maxSpeed", maxSpeed);
    fields("freezePosition", freezePosition);
    fields("freezeRotation", freezeRotation);
}

void Rigidbody2D::OnEnable() {
    // Add creates the Box2D body that ApplyPlacement writes to, so it comes first.
    ThePhysics().Add(*this);
    ApplyPlacement();
}

void Rigidbody2D::OnDisable() {
    ThePhysics().Remove(*this);
}

void Rigidbody2D::SetType(BodyType type) {
    bodyType = type;
    // A static body keeps no motion that could resume when its type changes back. Box2D learns the
    // type in the next BeforeStep.
    if (type != BodyType::Static) return;
    velocity = Vec2{0};
    angularVelocity = 0;
}

Vec2 Rigidbody2D::Position() const {
    return Owner().Position2D();
}

void Rigidbody2D::ApplyType() {
    // Box2D cannot freeze a position, but nothing moves a kinematic body either.
    const b2BodyType type = bodyType == BodyType::Static      ? b2_staticBody
                            : IsKinematic() || freezePosition ? b2_kinematicBody
                                                              : b2_dynamicBody;
    if (body->GetType() != type) body->SetType(type);
    // Box2D takes an inertia of 0 as a body that no force can turn.
    const float inertia = freezeRotation ? 0 : mass;
    // Compared with the body itself, because a change of type makes Box2D work out the mass anew
    // from fixtures that have none.
    if (type == b2_dynamicBody && (body->GetMass() != mass || body->GetInertia() != inertia)) {
        const b2MassData massData{mass, {0, 0}, inertia};
        body->SetMassData(&massData);
    }
}

void Rigidbody2D::ApplyPlacement() {
    const Mat4& matrix = Owner().WorldMatrix();
    // Reads the angle from the y axis, which a mirrored x scale leaves alone. A y axis of (-1, 0)
    // gives atan2(1, 0), a quarter turn.
    const float angle = matrix[1].x == 0 && matrix[1].y > 0 ? 0 : std::atan2(-matrix[1].x, matrix[1].y);
    body->SetTransform({matrix[3].x, matrix[3].y}, angle);
    knownPlacement = Owner().PlacementVersion();
}

void Rigidbody2D::BeforeStep(float step, Vec2 gravity) {
    ApplyType();
    if (Owner().PlacementVersion() != knownPlacement) ApplyPlacement();
    startPosition = {body->GetPosition().x, body->GetPosition().y};
    startAngle = body->GetAngle();

    if (body->GetType() == b2_dynamicBody) {
        // Dividing, rather than subtracting a share, means that even strong drag cannot reverse
        // the motion: speed 10 with drag 2 and step 0.02 becomes 10 / 1.04, about 9.6.
        velocity = (velocity + gravity * (gravityScale * step)) / (1 + linearDrag * step);
        angularVelocity /= 1 + angularDrag * step;
    }
    const float speed = glm::length(velocity);
    // The rest test is only for bodies without gravity, as a falling body may be this slow at the
    // top of its arc.
    if (freezePosition || !std::isfinite(speed) || (speed < kRestSpeed && gravityScale == 0)) {
        velocity = Vec2{0};
    } else if (speed > maxSpeed) {
        velocity *= maxSpeed / speed;
    }
    if (!IsKinematic()) destination.reset();
    // Set after the speed limit, so a move is not cut short: 1 unit in a step of 0.02 needs a
    // speed of 50.
    if (destination) velocity = (*destination - startPosition) / step;
    body->SetLinearVelocity({velocity.x, velocity.y});
    body->SetAngularVelocity(glm::radians(angularVelocity));
}

void Rigidbody2D::AfterStep() {
    // A move arrives even when it is longer than Box2D's limit for one step.
    const Vec2 position = destination.value_or(Vec2{body->GetPosition().x, body->GetPosition().y});
    // The speed of a move was meant for this step alone; kept, it would carry the body past its
    // destination.
    velocity = destination ? Vec2{0} : Vec2{body->GetLinearVelocity().x, body->GetLinearVelocity().y};
    angularVelocity = glm::degrees(body->GetAngularVelocity());
    destination.reset();

    SceneObject& object = Owner();
    // Written only on change, so a body at rest does not touch its object.
    if (position != startPosition) object.SetPosition2D(position);
    if (body->GetAngle() != startAngle) {
        // Adds only the turn made in this step, so any tilt about the x or y axis is kept.
        object.SetRotation(RotationZ(glm::degrees(body->GetAngle() - startAngle)) * object.Rotation());
    }
}

}  // namespace ringlets
