/*
 * Turns a press and a release on the tool into one tap, and passes its skeleton's animation events
 * on to virtual hooks. TouchBegan keeps the place where the finger came down, and TouchEnded
 * measures the drift from there before it lets EndActions run.
 */
#include "game/tools/special/BaseSpecialTool.h"

#include "engine/animation/SkeletonAnimation.h"

namespace ringlets {

namespace {

constexpr float kTapDrift = 1.5f;  // world units, on each axis

}  // namespace

void BaseSpecialTool::Register() {
    TouchParent::Register();
    // Must come before the check below, as it looks up a skeleton that was not assigned.
    InitialSettings();
    if (!skeletonAnimation) return;
    AnimationState& state = skeletonAnimation->State();
    // Both handlers are tied to this object, which is the key Unregister uses to drop them.
    state.Completed.Connect(
        this, [this](const TrackEntry& entry) { SkeletonAnimationState_Complete(entry.Name()); });
    state.EventFired.Connect(
        this, [this](const TrackEntry&, const std::string& name) { SkeletonAnimationState_Event(name); });
}

void BaseSpecialTool::Unregister() {
    TouchParent::Unregister();
    if (!skeletonAnimation) return;
    skeletonAnimation->State().Completed.Disconnect(this);
    skeletonAnimation->State().EventFired.Disconnect(this);
}

void BaseSpecialTool::PlayAnimation(std::string_view name) {
    if (skeletonAnimation) skeletonAnimation->Play(name);
}

void BaseSpecialTool::InitialSettings() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<SkeletonAnimation>();
}

bool BaseSpecialTool::TouchBegan(const MyTouch& t) {
    if (!isTouchInsideWithRay(t)) return false;
    initialTouchPosition = WorldPoint(t);
    return true;
}

void BaseSpecialTool::TouchEnded(const MyTouch& t) {
    const Vec3 drift = glm::abs(WorldPoint(t) - initialTouchPosition);
    // Each axis is judged by itself: a drift of (1.4, 1.4) is still a tap, while (1.6, 0) is not.
    if (isTouchInsideWithRay(t) && drift.x <= kTapDrift && drift.y <= kTapDrift && Evaluate()) EndActions();
}

}  // namespace ringlets
