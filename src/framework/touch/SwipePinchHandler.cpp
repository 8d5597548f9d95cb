/*
 * Reads the pointer itself each frame and turns it into began, moved, ended, pinch and two-finger
 * events. The mouse or a single finger goes through `Press`, `Begin`, `Move` and `Lift`, which
 * share `isTouching` and the last position. Two fingers give a pinch from their distance and can
 * drag the camera by their middle. `OnLateUpdate` then keeps the camera within the bounds.
 */
#include "framework/touch/SwipePinchHandler.h"

#include "engine/platform/AppInfo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/touch/InputBridge.h"

namespace ringlets {

namespace {

constexpr int kMouseFinger = 1;
constexpr float kBoundsMargin = 0.001f;  // world units

}  // namespace

void SwipePinchHandler::Describe(Fields& fields) {
    fields("toleranceBeforeTouch", toleranceBeforeTouch);
    fields("useMouse", useMouse);
    fields("controlCamera", controlCamera);
    fields("cam", cam);
    fields("ignoreUI", ignoreUI);
    fields("useBounds", useBounds);
    fields("boundMinX", boundMinX);
    fields("boundMaxX", boundMaxX);
    fields("boundMinY", boundMinY);
    fields("boundMaxY", boundMaxY);
}

void SwipePinchHandler::OnFirstFrame() {
    const RuntimePlatform platform = TheAppInfo().platform;
    // On phones this overrules `useMouse`, whatever the field says.
    canUseMouse = platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhone;
}

void SwipePinchHandler::OnUpdate() {
    if (useMouse && canUseMouse) {
        UpdateWithMouse();
    } else {
        UpdateWithTouch();
    }
}

void SwipePinchHandler::UpdateWithMouse() {
    const IMouse& mouse = InputBridge::Mouse();
    const auto touch = [&](MyTouchPhase phase) {
        return MyTouch{kMouseFinger, mouse.Position(), mouse.DeltaPosition(), phase, 1};
    };
    // The mouse skips the tolerance. A press over the interface does not set `isTouching`, which
    // keeps the two lines below silent.
    if (mouse.LeftButtonPressed()) Press(touch(MyTouchPhase::enBegan), false);
    if (isTouching && mouse.LeftButton()) Move(touch(MyTouchPhase::enMoved));
    if (isTouching && mouse.LeftButtonReleased()) Lift(touch(MyTouchPhase::enEnded));
}

void SwipePinchHandler::UpdateWithTouch() {
    const std::vector<MyTouch> touches = InputBridge::Touch().ActiveTouches();
    if (touches.size() == 2) return FollowTwoFingers(touches[0], touches[1]);

    // Raised on every frame without exactly two fingers, not just when a double swipe stops.
    Events().OnDoubleSwipeEnded.Raise();
    if (touches.size() == 1) return FollowOneFinger(touches[0]);
    isTouching = false;
    cameraControlEnabled = true;
    pendingTouchBegan.reset();
}

void SwipePinchHandler::FollowTwoFingers(const MyTouch& first, const MyTouch& second) {
    pendingTouchBegan.reset();
    touch0StartTime = kNever;
    Events().OnTouchEnded.Raise(first);
    if (first.phase == MyTouchPhase::enEnded || second.phase == MyTouchPhase::enEnded) return;

    isTouching = false;
    // The earlier distance is rebuilt from the deltas: fingers at x 100 and 300 that moved by -10
    // and 10 were at 110 and 290, so the pinch goes from 180 to 200.
    const float previous =
        Distance2D(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float current = Distance2D(first.position, second.position);
    if (previous != current) Events().OnPinch.Raise(previous, current);

    const bool doBothMove = first.phase == MyTouchPhase::enMoved && second.phase == MyTouchPhase::enMoved;
    const Vec2 middle = (first.position + second.position) / 2.0f;
    // Needs two moving frames in a row, since the first only stores the middle to measure from.
    if (doBothMove && isSwiping) OnDoubleSwipe(middle - lastAveragePos);
    isSwiping = doBothMove;
    lastAveragePos = middle;
}

void SwipePinchHandler::FollowOneFinger(const MyTouch& touch) {
    // Taken before the switch, so `isDue` and `isTouching` cannot both hold and a moving finger
    // runs at most one of the two calls below.
    const bool isDue = !isTouching && Now() - touch0StartTime > toleranceBeforeTouch;
    switch (touch.phase) {
        case MyTouchPhase::enBegan: return Press(touch, toleranceBeforeTouch != 0);
        case MyTouchPhase::enStationary:
            if (isDue && !IsBlockedByUI()) Begin(touch);
            return;
        case MyTouchPhase::enMoved:
            if (isTouching) Move(touch);
            if (isDue) Begin(touch);
            return;
        case MyTouchPhase::enEnded:
        case MyTouchPhase::enCanceled: return Lift(touch);
    }
}

void SwipePinchHandler::Press(const MyTouch& touch, bool waitsForTolerance) {
    if (IsBlockedByUI()) return;
    touch0LastPosition = touch.position;
    touch0StartTime = Now();
    if (waitsForTolerance) {
        // Kept for `Lift`: with a tolerance of 0.1 s, a tap of 0.05 s still raises its began event
        // just before its ended one.
        pendingTouchBegan = touch;
    } else {
        Begin(touch);
    }
}

void SwipePinchHandler::Begin(const MyTouch& touch) {
    isTouching = true;
    pendingTouchBegan.reset();
    Events().OnTouchBegan.Raise(touch);
}

void SwipePinchHandler::Move(const MyTouch& touch) {
    // Stores the new position and compares it with the old one in one step, so a held but still
    // pointer raises nothing.
    if (std::exchange(touch0LastPosition, touch.position) != touch.position)
        Events().OnTouchMoved.Raise(touch);
}

void SwipePinchHandler::Lift(const MyTouch& touch) {
    touch0StartTime = kNever;
    isTouching = false;
    cameraControlEnabled = true;
    if (const auto heldBack = std::exchange(pendingTouchBegan, std::nullopt))
        Events().OnTouchBegan.Raise(*heldBack);
    Events().OnTouchEnded.Raise(touch);
}

void SwipePinchHandler::OnDoubleSwipe(Vec2 delta) {
    if (!controlCamera || !cameraControlEnabled) return;
    if (!cam) cam = Camera::Main();
    // Subtracting the world point of the screen origin leaves only the shift. The camera moves
    // against it, so the view follows the fingers.
    const Vec3 shift = cam->ScreenToWorldPoint({delta, 0}) - cam->ScreenToWorldPoint(Vec3{0});
    cam->Owner().SetPosition(cam->Owner().Position() - shift);
}

void SwipePinchHandler::OnLateUpdate() {
    if (!controlCamera || !useBounds || !cam) return;
    const Vec2 min{boundMinX, boundMinY}, max{boundMaxX, boundMaxY};
    const Vec2 shape{TheScreen().Aspect(), 1};
    // Bounds 16 by 10 at aspect 1.6 allow a size of 5 less the margin, 4.999. Capping the size
    // first keeps the lower clamp limit below the upper one.
    const Vec2 largestSize = (max - min) / 2.0f / shape - kBoundsMargin;
    cam->orthographicSize = std::min({cam->orthographicSize, largestSize.x, largestSize.y});

    const Vec2 extents = shape * cam->orthographicSize;
    cam->Owner().SetPosition2D(glm::clamp(cam->Owner().Position2D(), min + extents, max - extents));
}

bool SwipePinchHandler::IsBlockedByUI() const {
    // Anything the interface raycast hits blocks, unless `ignoreUI` skips the test.
    return !ignoreUI && !RaycastUi(InputBridge::Mouse().Position()).empty();
}

}  // namespace ringlets
