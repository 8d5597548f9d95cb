#include "game/tools/special/BaseSpecialTool.h"

#include "engine/animation/SkeletonAnimation.h"
#include "game/common/Constants.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

namespace {

constexpr float kTapDrift = 1.5f;  // world units, on each axis

}  // namespace

void BaseSpecialTool::OnFirstFrame() {
    TouchParent::OnFirstFrame();
    skeletonAnimation = GetComponent<SkeletonAnimation>();
    AnimationState& state = skeletonAnimation->State();
    state.Completed.Connect(this, [this](const TrackEntry& entry) { OnAnimationComplete(entry.Name()); });
    state.EventFired.Connect(this,
                             [this](const TrackEntry&, const std::string& name) { OnAnimationEvent(name); });
}

bool BaseSpecialTool::TouchBegan(const MyTouch& t) {
    if (!isTouchInsideWithRay(t)) return false;
    initialTouchPosition = WorldPoint(t);
    return true;
}

void BaseSpecialTool::TouchEnded(const MyTouch& t) {
    const Vec3 drift = glm::abs(WorldPoint(t) - initialTouchPosition);
    if (isTouchInsideWithRay(t) && drift.x <= kTapDrift && drift.y <= kTapDrift && Evaluate()) EndActions();
}

void LogSpecialTool(std::string_view label) {
    AnalyticsManager::LogEvent(Constants::ANALYTICS_EVENT_GAME, Constants::ANALYTICS_EVENT_TOOL, label,
                               AnalyticsManager::VERBOSE);
}

}  // namespace ringlets
