/*
 * Offers an authored animation's ways of playing, all of which hand the work to `UIAnimator`. The
 * plain calls return without reporting anything, while the routines go through `Run`, which adds
 * the callbacks, the signals and a wait for the end.
 */
#include "framework/widgets/UIAnimation.h"

#include "framework/widgets/UIAnimator.h"

namespace ringlets {

void UIAnimation::Describe(Fields& fields) {
    fields("usePunchAnimation", usePunchAnimation);
    fields("move", move);
    fields("rotate", rotate);
    fields("scale", scale);
    fields("size", size);
}

void UIAnimation::Play(RectTransform& target) const {
    UIAnimator::PlayAnimation(target, this, false);
}
void UIAnimation::PlayBackwards(RectTransform& target) const {
    UIAnimator::PlayAnimation(target, this, true);
}
void UIAnimation::PlayImmediate(RectTransform& target) const {
    UIAnimator::PlayAnimationImmediate(target, this, false);
}
void UIAnimation::PlayBackwardsImmediate(RectTransform& target) const {
    UIAnimator::PlayAnimationImmediate(target, this, true);
}

Routine UIAnimation::Play(Ref<RectTransform> target, Callback onStart, Callback onComplete) const {
    return Run(target, false, std::move(onStart), std::move(onComplete));
}

Routine UIAnimation::PlayBackwards(Ref<RectTransform> target, Callback onStart, Callback onComplete) const {
    return Run(target, true, std::move(onStart), std::move(onComplete));
}

float UIAnimation::TotalDuration() const {
    const auto times = [](const auto& channel) {
        return channel.enabled ? Vec2{channel.startDelay, channel.duration} : Vec2{0};
    };
    // The longest delay and duration may come from different channels. Delay 1 with duration 2
    // beside delay 3 with duration 1 gives 5, though the last channel ends at 4; the result is
    // never shorter than a channel needs.
    const Vec2 longest = glm::max(glm::max(times(move), times(rotate)), glm::max(times(scale), times(size)));
    return longest.x + longest.y;
}

Routine UIAnimation::Run(Ref<RectTransform> target, bool isBackwards, Callback onStart,
                         Callback onComplete) const {
    if (onStart) onStart();
    OnStart.Raise();
    UIAnimator::PlayAnimation(*target, this, isBackwards);
    // The end is told by the clock, not by the tweens, and in real time because the tweens run on
    // it.
    co_await RealSeconds(TotalDuration());
    if (onComplete) onComplete();
    OnComplete.Raise();
}

}  // namespace ringlets
