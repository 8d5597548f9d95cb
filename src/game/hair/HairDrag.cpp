/*
 * Controls how one control point's body moves: events switch its drag, tools push it, and it can
 * be held back in one direction. That direction stays in stopVelocity between calls until
 * CanDragNormally clears it.
 */
#include "game/hair/HairDrag.h"

#include "game/common/EventGame.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

constexpr float kLowDrag = 5;
constexpr float kNormalDrag = 40;
constexpr float kLargestImpulse = 125;
constexpr float kLockedAngle = 45;  // degrees

}  // namespace

void HairDrag::OnCreate() {
    OrluxBehaviour::OnCreate();
    _djoin = GetComponent<DistanceJoint2D>();
    _body = GetComponent<Rigidbody2D>();
}

void HairDrag::Register() {
    Listen(EventGame::evDragLow, EventGame::evDragNormal);
    HasConnectedToEvents = true;
}

void HairDrag::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    _body->linearDrag = _body->angularDrag = event == EventGame::evDragLow ? kLowDrag : kNormalDrag;
}

Ref<HairObject> HairDrag::GetHair() const {
    return Owner().GetComponentInParent<HairObject>();
}

void HairDrag::SetDragVelocity(Vec2 newVelocity) {
    // Each axis is limited by itself, so (200, 50) becomes (125, 50) and the direction can turn.
    _body->AddImpulse(glm::clamp(newVelocity, -kLargestImpulse, kLargestImpulse));
}

void HairDrag::CheckAndStopVelocity() {
    // The first call records the direction of travel; later calls stop movement within 45 degrees
    // of it and let other directions through.
    if (stopVelocity == Vec2{0}) stopVelocity = Normalized(_body->velocity);
    if (AngleBetween(stopVelocity, _body->velocity) <= kLockedAngle) _body->velocity = Vec2{0};
}

}  // namespace ringlets
