#include "game/scenes/gallery/RopeScroller.h"

namespace ringlets {

namespace {

// A swipe's first step is this share of its way, and each later one this share of the last.
constexpr float kFirstSwipeStep = 0.081f;
constexpr float kSwipeDecay = 0.92f;
constexpr float kSmallestSwipeStep = 0.004f;  // world units
constexpr Vec2 kShareOfDrag{0.6f, 0.2f};

/// On or beyond a limit, only a move back inside is allowed.
bool MayMove(float position, float delta, float min, float max) {
    return (position > min || delta > 0) && (position < max || delta < 0);
}

void Lower(RopeScroller& rope, float distance) {
    constexpr float kRopeZ = -2;
    rope.Owner().SetPosition({0, -distance, kRopeZ});
    rope.MinY -= distance;
    rope.MaxY -= distance;
}

}  // namespace

void RopeScroller::Describe(Fields& fields) {
    fields("MinX", MinX);
    fields("MaxX", MaxX);
    fields("MinY", MinY);
    fields("MaxY", MaxY);
}

void RopeScroller::SwipeToPos(int photoNumber) {
    float target = 0;
    switch (photoNumber) {
        case 2:
        case 7: break;
        case 3: target = Lerp(MaxX, MinX, 0.25f); break;
        case 4: target = Lerp(MaxX, MinX, 0.75f); break;
        case 5:
        case 6: target = MinX; break;
        default: return;
    }
    initialSwipe = true;
    Delta = {target * kFirstSwipeStep, 0};
}

void RopeScroller::SetDelta(Vec2 delta) {
    Delta = delta;
    isMoving = true;
    // The finger takes over; a swipe that went on would coast its delta past the limits.
    initialSwipe = false;
}

void RopeScroller::OnUpdate() {
    if (initialSwipe) Coast();
    if (std::exchange(isMoving, false)) Follow();
}

void RopeScroller::Coast() {
    initialSwipe = Delta.x < -kSmallestSwipeStep;
    if (!initialSwipe) return;
    Owner().SetPosition2D(Owner().Position2D() + Vec2{Delta.x, 0});
    Delta.x *= kSwipeDecay;
}

void RopeScroller::Follow() {
    const Vec2 position = Owner().Position2D();
    noScrollX = !MayMove(position.x, Delta.x, MinX, MaxX);
    noScrollY = !MayMove(position.y, Delta.y, MinY, MaxY);
    Owner().SetPosition2D(position + Vec2{noScrollX ? 0 : Delta.x, noScrollY ? 0 : Delta.y} * kShareOfDrag);
}

void RopesPositioningHandler::Describe(Fields& fields) {
    ModifierBasedOnDevice::Describe(fields);
    fields("CordaAlta", CordaAlta);
    fields("CordaBassa", CordaBassa);
}

void RopesPositioningHandler::ModifyObjects() {
    constexpr float kUpperDrop = 2, kLowerDrop = 3;  // world units
    if (GetDeviceType() != SceneResizer::EnumDevice::iPhone_X) return;
    Lower(*CordaAlta, kUpperDrop);
    Lower(*CordaBassa, kLowerDrop);
}

}  // namespace ringlets
