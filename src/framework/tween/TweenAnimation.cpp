/*
 * Names the fields of an authored animation for Fields and starts its playback. The four play
 * methods all end in TweenAnimator::PlayAnimation and differ only in direction and in whether they
 * pass one pass or the authored loop settings.
 */
#include "framework/tween/TweenAnimation.h"

#include "framework/tween/TweenAnimator.h"

namespace ringlets {

void TweenAnimation::TweenAnimationData::Describe(Fields& fields) {
    fields("Enabled", Enabled);
    fields("UsePunchAnimation", UsePunchAnimation);
    fields("From", From);
    fields("To", To);
    fields("Ease", Ease);
    fields("StartDelay", StartDelay);
    fields("Duration", Duration);
}

void TweenAnimation::RotateAnimationData::Describe(Fields& fields) {
    // Describe is not virtual in these structs, so the shared fields are listed only through this
    // explicit call.
    TweenAnimationData::Describe(fields);
    fields("RotateMode", RotateMode);
}

void TweenAnimation::Describe(Fields& fields) {
    fields("Loops", Loops);
    fields("LoopType", LoopType);
    fields("timescaleIndependent", timescaleIndependent);
    fields("move", move);
    fields("rotate", rotate);
    fields("scale", scale);
}

TweenAnimation::Sequences TweenAnimation::Play(const Ref<SceneObject>& target, Action onComplete) const {
    // Plays once, whatever Loops says. In front of :: the name LoopType means the enum; standing
    // alone, as in PlayLoop, it is the member.
    return TweenAnimator::PlayAnimation(target, this, 1, LoopType::Restart, std::move(onComplete), false);
}

TweenAnimation::Sequences TweenAnimation::PlayBackwards(const Ref<SceneObject>& target,
                                                        Action onComplete) const {
    return TweenAnimator::PlayAnimation(target, this, 1, LoopType::Restart, std::move(onComplete), true);
}

TweenAnimation::Sequences TweenAnimation::PlayLoop(const Ref<SceneObject>& target, Action onComplete) const {
    // With Loops at 0 nothing plays and onComplete is not run.
    return TweenAnimator::PlayAnimation(target, this, Loops, LoopType, std::move(onComplete), false);
}

TweenAnimation::Sequences TweenAnimation::PlayLoopBackwards(const Ref<SceneObject>& target,
                                                            Action onComplete) const {
    return TweenAnimator::PlayAnimation(target, this, Loops, LoopType, std::move(onComplete), true);
}

}  // namespace ringlets
