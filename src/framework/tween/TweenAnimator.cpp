/*
 * Turns an authored animation into one running tween sequence per enabled channel. Each channel
 * pairs its authored data with functions that set and tween one property, so BuildSequence can
 * treat position, rotation and scale alike. PlayAnimation builds the sequences, gives them the
 * same loops and time source, and hangs the completion callback on the one that takes longest.
 */
#include "framework/tween/TweenAnimator.h"

#include "engine/core/Log.h"

namespace ringlets {

namespace {

/// What the animation says of one property, and how that property is changed.
struct Channel {
    // Points into the animation, while the functions below refer to the target, so a Channel must
    // not outlive either.
    const TweenAnimation::TweenAnimationData& data;
    std::function<void(Vec3 value)> set;
    /// Tweens from the value that the target has.
    std::function<Tween(Vec3 to, float seconds, bool isWayBack)> tween;
    // False for a move, which played forwards leaves the object where it is instead of jumping to
    // From.
    bool startsAtFrom = true;
};

Channel Move(SceneObject& target, const TweenAnimation::MoveAnimationData& data) {
    const auto MoveTween = [&](Vec3 to, float seconds, bool) { return TweenLocalMove(target, to, seconds); };
    return {data, [&](Vec3 position) { target.SetLocalPosition(position); }, MoveTween, false};
}

Channel Rotate(SceneObject& target, const TweenAnimation::RotateAnimationData& data) {
    const auto RotateTween = [&](Vec3 to, float seconds, bool isWayBack) {
        // The authored mode applies only to a tween that heads for To.
        return TweenLocalRotate(target, to, seconds, isWayBack ? RotateMode::Fast : data.RotateMode);
    };
    return {data, [&](Vec3 degrees) { target.SetLocalRotation(FromEuler(degrees)); }, RotateTween};
}

Channel Scale(SceneObject& target, const TweenAnimation::ScaleAnimationData& data) {
    const auto ScaleTween = [&](Vec3 to, float seconds, bool) { return TweenScale(target, to, seconds); };
    return {data, [&](Vec3 scale) { target.SetLocalScale(scale); }, ScaleTween};
}

std::vector<Channel> EnabledChannels(SceneObject& target, const TweenAnimation& animation) {
    std::vector<Channel> channels;
    if (animation.Move().Enabled) channels.push_back(Move(target, animation.Move()));
    if (animation.Rotate().Enabled) channels.push_back(Rotate(target, animation.Rotate()));
    if (animation.Scale().Enabled) channels.push_back(Scale(target, animation.Scale()));
    return channels;
}

/// An empty handle for a channel that takes no time.
Tween BuildSequence(const Channel& channel, bool isBackwards) {
    const auto& data = channel.data;
    if (data.Duration == 0) {
        // An instant channel jumps straight to its end value; its StartDelay and punch setting
        // play no part.
        channel.set(isBackwards ? data.From : data.To);
        return {};
    }
    // Has to happen before the tween is made, which starts from the target's value. Backwards
    // needs it too, because the tween is built from From to To and then reversed.
    if (channel.startsAtFrom || isBackwards) channel.set(data.From);

    // A punch of 1 second spends 0.5 on each half. The delay is set on the first tween alone, so
    // the whole still takes StartDelay + Duration.
    const float seconds = data.UsePunchAnimation ? data.Duration / 2 : data.Duration;
    const Tween first = channel.tween(data.To, seconds, false).SetEase(data.Ease).SetDelay(data.StartDelay);
    const Tween sequence = Tween::Sequence().Append(isBackwards ? first.Reverse() : first);
    // The second half returns to where the first began: From when played forwards, To when
    // backwards. Backwards it heads for To, hence the negated flag.
    if (data.UsePunchAnimation)
        sequence.Append(
            channel.tween(isBackwards ? data.To : data.From, seconds, !isBackwards).SetEase(data.Ease));
    return sequence;
}

}  // namespace

TweenAnimation::Sequences TweenAnimator::PlayAnimation(const Ref<SceneObject>& target,
                                                       const Ref<const TweenAnimation>& tweenAnimation,
                                                       int loops, LoopType loopType,
                                                       TweenAnimation::Action onComplete, bool isBackwards) {
    if (!tweenAnimation) {
        LogMessage("TweenAnimation è nullo!");
        return {};
    }
    const std::vector<Channel> channels = EnabledChannels(*target, *tweenAnimation);
    // Nothing is played here, and onComplete is not run either.
    if (loops == 0 || channels.empty()) {
        LogMessage("TweenAnimation non ha dei valori validi per essere riprodotto!");
        return {};
    }

    TweenAnimation::Sequences sequences;
    Tween longest;
    float longestSeconds = 0;
    for (const Channel& channel : channels) {
        const Tween sequence = sequences.emplace_back(BuildSequence(channel, isBackwards));
        sequence.SetLoops(loops, loopType).SetRealTime(tweenAnimation->TimescaleIndependent());
        // Comparing single passes is enough, since all channels loop equally often. A move of 0.2
        // delay + 0.5 outlasts a scale of 0.6; on a tie the earlier channel stays. Instant
        // channels are left out, even with a delay.
        if (sequence.IsActive() && channel.data.TotalDuration() > longestSeconds) {
            longest = sequence;
            longestSeconds = channel.data.TotalDuration();
        }
    }
    if (!onComplete || loops == kLoopForever) return sequences;
    if (longest.IsActive()) {
        longest.OnComplete(std::move(onComplete));
    } else {
        // Runs before the caller has received the sequences.
        onComplete();
    }
    return sequences;
}

}  // namespace ringlets
