/*
 * Turns touches anywhere on the screen into swipe and hold signals. `Register` joins the touch
 * dispatcher without swallowing, so receivers below can still get the finger. A touch arms the
 * hold timer, moves are measured frame by frame against a pixel length, and the end of the touch
 * stops the timer.
 */
#include "framework/touch/SwipeManager.h"

#include "engine/platform/Screen.h"
#include "framework/touch/InputManager.h"

namespace ringlets {

namespace {

constexpr int kPriority = 1000;  // above every object of a scene

}  // namespace

void SwipeManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("MinSwipeLengthPerc", MinSwipeLengthPerc);
    fields("MinHoldTime", MinHoldTime);
}

void SwipeManager::Register() {
    // Worked out at registration: 0.01 of a width of 1000 gives 10 pixels, and a pause is then a
    // move under 1 pixel.
    MinSwipeLength = MinSwipeLengthPerc * static_cast<float>(TheScreen().Width());
    if (const auto input = InputManager::InstanceUnlessQuitting())
        input->RegisterObject(this, kPriority, false);
}

void SwipeManager::Unregister() {
    if (const auto input = InputManager::Existing()) input->UnRegisterObject(this);
}

bool SwipeManager::TouchBegan(const MyTouch& t) {
    ResetSwipe(t);
    StartHoldCoroutine();
    return true;
}

void SwipeManager::TouchMoved(const MyTouch& t) {
    currentSwipe = t.position - StartPosition;
    ResetSwipe(t);
    // The length tests must come before `Normalized` below, after which the magnitude is no longer
    // in pixels.
    if (SwipeMagnitude() < PauseValue()) _pauseOccurred = true;
    if (SwipeMagnitude() < MinSwipeLength) return;

    currentSwipe = Normalized(currentSwipe);
    const SwipeDirections direction = DirectionOf(currentSwipe);
    if (!_pauseOccurred || direction == SwipeDirections::SwipeNone) return;
    OnSwipe.Raise(direction);
    _pauseOccurred = false;
}

void SwipeManager::TouchEnded(const MyTouch&) {
    _pauseOccurred = true;
    StopHoldingCoroutine();
    // Raises the end only for a hold that did start.
    if (std::exchange(_holding, false)) OnHoldingEnd.Raise();
}

void SwipeManager::StartHoldCoroutine() {
    StopHoldingCoroutine();
    _holding = false;
    holdCoroutine = After(MinHoldTime, [this] {
        OnHoldingStart.Raise();
        _holding = true;
    });
}

}  // namespace ringlets
