#pragma once

#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "framework/touch/ITouchable.h"

namespace ringlets {

class Camera;

/// Reads the touches itself, past the dispatcher, and tells one-finger strokes from two-finger pinches
/// and pans. A pan can move the camera.
class SwipePinchHandler final : public Component {
public:
    /// They outlive every handler. Distances are screen pixels.
    struct Gestures {
        Signal<float, float> OnPinch;  // the previous and the current distance
        Signal<const MyTouch&> OnTouchBegan, OnTouchMoved, OnTouchEnded;
        Signal<> OnDoubleSwipeEnded;
    };
    static Gestures& Events() { return AppState<Gestures>(); }

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Pans leave the camera alone until the fingers lift.
    void CancelCamera() { cameraControlEnabled = false; }
    void OnSwipe(Vec2 delta) {}
    Vec2 touchPosition() const { return touch0LastPosition; }

    bool isTouching = false;
    bool isSwiping = false;

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void UpdateWithMouse();
    void UpdateWithTouch();
    void FollowTwoFingers(const MyTouch& first, const MyTouch& second);
    void FollowOneFinger(const MyTouch& touch);
    void Press(const MyTouch& touch, bool waitsForTolerance);
    void Begin(const MyTouch& touch);
    void Move(const MyTouch& touch);
    void Lift(const MyTouch& touch);
    void OnDoubleSwipe(Vec2 delta);
    bool IsBlockedByUI() const;

    float toleranceBeforeTouch = 0.08f;  // seconds in which a second finger may still make it a pinch
    bool useMouse = true;
    bool controlCamera = true;
    Ref<Camera> cam;
    bool ignoreUI = false;
    bool useBounds = false;
    float boundMinX = -150, boundMaxX = 150, boundMinY = -150, boundMaxY = 150;

    Vec2 touch0LastPosition{0};
    double touch0StartTime = kNever;
    Vec2 lastAveragePos{0};
    std::optional<MyTouch> pendingTouchBegan;
    bool cameraControlEnabled = true;
    bool canUseMouse = false;
};

}  // namespace ringlets
