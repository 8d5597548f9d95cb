#pragma once

#include "framework/lifecycle/Singleton.h"
#include "framework/touch/ITouchable.h"
#include "framework/touch/SwipeDirections.h"

namespace ringlets {

/// Recognises swipes and holds anywhere on the screen. A swipe is one frame's move of enough length,
/// and the next one needs a pause first. All fingers share one state.
class SwipeManager final : public Singleton<SwipeManager>, public ITouchable {
public:
    SwipeManager() { SetLogEnable(false); }

    void Describe(Fields& fields) override;
    void Register() override;
    void Unregister() override;

    bool DontUnregisterOnLoad() const override { return true; }
    bool TouchBegan(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;
    void TouchCanceled(const MyTouch& t) override { TouchEnded(t); }

    void ResetSwipe(const MyTouch& t) { StartPosition = t.position; }
    void StartHoldCoroutine();
    void StopHoldingCoroutine() { Stop(holdCoroutine); }

    // Lengths are screen pixels.
    bool PauseOccurred() const { return _pauseOccurred; }
    Vec2 SwipeStartPos() const { return StartPosition; }
    float SwipeMagnitude() const { return glm::length(currentSwipe); }
    float PauseValue() const { return MinSwipeLength / 10; }
    float SwipeLength() const { return MinSwipeLength; }

    Signal<SwipeDirections> OnSwipe;
    Signal<> OnHoldingStart;
    Signal<> OnHoldingEnd;

private:
    float MinSwipeLengthPerc = 0.01f;  // of the screen's width
    float MinHoldTime = 0.3f;          // seconds

    float MinSwipeLength = 0;
    Vec2 StartPosition{0};
    Vec2 currentSwipe{0};
    bool _holding = false;
    bool _pauseOccurred = true;
    RoutineHandle holdCoroutine;
};

}  // namespace ringlets
