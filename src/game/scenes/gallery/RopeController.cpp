/*
 * Lets a finger drag a knot of a rope. While it is held, the body is kinematic and each physics
 * step moves it to currentPosition, which the touch moves build up. The same moves go to the
 * RopeScroller, whose limits decide how much the knot follows. Lifting the finger returns the body
 * to physics and may open the photo.
 */
#include "game/scenes/gallery/RopeController.h"

namespace ringlets {

namespace {

// World units a move.
constexpr float MAX_DELTA_X = 0.5f, MAX_DELTA_Y = 0.3f;
constexpr float kSmallestDrag = 0.08f;

// The share of the finger's move that the knot follows.
constexpr Vec2 kFreeShare{0.8f, 0.5f};
constexpr float kShareAtLimit = 0.35f;

}  // namespace

void RopeController::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("Parent", Parent);
    fields("Photo", Photo);
}

void RopeController::OnCreate() {
    TouchObject2D::OnCreate();
    rBody = GetComponent<Rigidbody2D>();
}

void RopeController::OnPhysicsStep() {
    if (rBody->IsKinematic()) rBody->MovePosition(currentPosition);
}

bool RopeController::TouchBegan(const MyTouch& t) {
    if (!TouchObject2D::TouchBegan(t)) return false;
    isMovingTouch = false;
    rBody->SetType(BodyType::Kinematic);
    currentPosition = Owner().Position2D();
    prevTouch = WorldPoint(t);
    lastMove = Vec2{0};
    return true;
}

void RopeController::TouchMoved(const MyTouch& t) {
    // This tests the previous move, so one large move just before the lift still counts as a tap.
    if (glm::length(lastMove) > kSmallestDrag) isMovingTouch = true;
    const Vec2 touch = WorldPoint(t), limit{MAX_DELTA_X, MAX_DELTA_Y};
    // A finger move of (0.9, 0.1) is cut to (0.5, 0.1), and with both scroll directions free the
    // knot moves by (0.4, 0.05).
    lastMove = glm::clamp(touch - std::exchange(prevTouch, touch), -limit, limit);
    currentPosition += lastMove * Vec2{Parent->IsScrollXEnabled() ? kFreeShare.x : kShareAtLimit,
                                       Parent->IsScrollYEnabled() ? kFreeShare.y : kShareAtLimit};
    Parent->SetDelta(lastMove);
}

void RopeController::TouchEnded(const MyTouch& t) {
    rBody->SetType(BodyType::Dynamic);
    if (Photo && !isMovingTouch && isTouchInsideWithRay(t)) Photo->SendEvent();
}

void RopeController::ResetPosition(const MyTouch& t) {
    TouchObject2D::ResetPosition(t);
    currentPosition = WorldPoint(t);
}

}  // namespace ringlets
