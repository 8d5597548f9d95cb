/*
 * Keeps a Box2D distance joint behind each enabled joint component. Before each physics step,
 * BeforeStep creates the joint if there is none and lets the subclass tune it, so changed lengths
 * and spring values take effect at the next step. PhysicsWorld clears the pointer when one of the
 * bodies goes, and the joint is then made again once both are back.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

void Joint2D::Describe(Fields& fields) {
    fields("connectedBody", connectedBody);
    fields("anchor", anchor);
    fields("connectedAnchor", connectedAnchor);
    fields("distance", distance);
}

void Joint2D::OnEnable() {
    if (!ownBody) ownBody = Owner().GetComponent<Rigidbody2D>();
    ThePhysics().Add(*this);
}

void Joint2D::OnDisable() {
    ThePhysics().Remove(*this);
}

void Joint2D::BeforeStep(b2World& world, b2Body& ground) {
    if (!joint) Connect(world, ground);
    if (joint) Tune(*joint);
}

void Joint2D::Connect(b2World& world, b2Body& ground) {
    b2DistanceJointDef definition;
    // The ground body lies unrotated at the world's origin, so a local anchor on it is a world
    // point.
    definition.bodyA = connectedBody ? connectedBody->body : &ground;
    definition.bodyB = ownBody ? ownBody->body : nullptr;
    // A disabled body has no Box2D body; the next step tries again.
    if (!definition.bodyA || !definition.bodyB) return;
    const auto scaled = [](Vec2 point, const Ref<Rigidbody2D>& body) {
        // Box2D bodies know no scale, so an anchor in the object's units is scaled here.
        if (body) point *= Vec2{body->Owner().WorldScale()};
        return b2Vec2{point.x, point.y};
    };
    definition.localAnchorA = scaled(connectedAnchor, connectedBody);
    definition.localAnchorB = scaled(anchor, ownBody);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint = static_cast<b2DistanceJoint*>(world.CreateJoint(&definition));
    // Written back to the field, so a joint made again later keeps the first length instead of
    // measuring anew.
    if (distance < 0) distance = joint->GetCurrentLength();
}

void Joint2D::SetLengths(b2DistanceJoint& joint, float shortest, float rest, float longest) {
    // Each setter forgets the joint's impulses, and holds its length within the other limit.
    shortest = std::max(shortest, b2_linearSlop);
    longest = std::max(longest, shortest);
    if (joint.GetMinLength() != shortest || joint.GetMaxLength() != longest) {
        // The lower limit opens first because Box2D holds the upper one above it: going from 2..2
        // to 1..1, an upper limit of 1 would otherwise stay at 2.
        joint.SetMinLength(0);
        joint.SetMaxLength(longest);
        joint.SetMinLength(shortest);
    }
    if (joint.GetLength() != rest) joint.SetLength(rest);
}

void DistanceJoint2D::Describe(Fields& fields) {
    Joint2D::Describe(fields);
    fields("maxDistanceOnly", maxDistanceOnly);
    fields("slack", slack);
    fields("scalesWithObject", scalesWithObject);
}

void DistanceJoint2D::Tune(b2DistanceJoint& joint) const {
    const float length = scalesWithObject ? distance * glm::length(Vec2{Owner().WorldMatrix()[0]}) : distance;
    // A rod has equal limits. A rope of distance 4 with slack 0.25 may be 3 to 4 long, and with
    // slack 1 its ends may meet.
    SetLengths(joint, maxDistanceOnly ? length * (1 - slack) : length, length, length);
}

void SpringJoint2D::Describe(Fields& fields) {
    Joint2D::Describe(fields);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
}

void SpringJoint2D::Tune(b2DistanceJoint& joint) const {
    constexpr float kLongestStretch = 1000;
    SetLengths(joint, 0, distance, kLongestStretch);
    float stiffness = 0, damping = 0;
    // The stiffness for a given frequency depends on both bodies' masses, so bodies must have set
    // theirs earlier in the same step.
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

}  // namespace ringlets
