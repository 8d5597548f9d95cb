/*
 * Times a stroke that begins on the object and, when the finger lifts, reports its direction if it
 * was quick and long enough in world units.
 */
#include "framework/touch/SwipeObject2D.h"

namespace ringlets {

void SwipeObject2D::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("MinSwipeLength", MinSwipeLength);
    fields("SwipeMaxTime", SwipeMaxTime);
}

bool SwipeObject2D::TouchBegan(const MyTouch& t) {
    if (!isEnable() || !isTouchInsideWithRay(t)) return false;
    BeginSwipe(t);
    return true;
}

void SwipeObject2D::BeginSwipe(const MyTouch& t) {
    StartPosition = WorldPoint(t);
    currentSwipeDir = SwipeDirections::SwipeNone;
    SwipeStartTime = Now();
}

void SwipeObject2D::EndSwipe(const MyTouch& t) {
    // A slow stroke leaves the direction at `SwipeNone` from `BeginSwipe`: with the default limit
    // of 0.2 s, one of 0.25 s is dropped before its length is measured.
    if (Now() - SwipeStartTime >= SwipeMaxTime) return;
    EndPosition = WorldPoint(t);
    const Vec2 currentSwipe = EndPosition - StartPosition;
    const bool isLongEnough = glm::length(currentSwipe) >= MinSwipeLength;
    currentSwipeDir = isLongEnough ? DirectionOf(currentSwipe) : SwipeDirections::SwipeNone;
    if (isLongEnough) NotifySwipe(currentSwipeDir);
}

}  // namespace ringlets
