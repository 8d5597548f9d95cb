/*
 * Plays the four channels of a `UIAnimation` on a rectangle. One template, `Property`, holds the
 * logic for playing, punching and jumping, and four constants bind it to a channel, a setter and a
 * tween maker. The public calls pick punch or plain play, then go through the channels, each of
 * which skips itself if it is not enabled. Channels start together and keep their own delay,
 * duration and ease.
 */
#include "framework/widgets/UIAnimator.h"

namespace ringlets {

namespace {

// A place is the anchored x and y joined with the object's local z, so that one tween can move all
// three.
Vec3 GetPlace(const RectTransform& target) {
    return {target.AnchoredPosition(), target.Owner().LocalPosition().z};
}

void SetPlace(RectTransform& target, Vec3 place) {
    target.SetAnchoredPosition(place);
    // The local x and y are read after the anchored position has been set, so writing the depth
    // does not undo that move.
    target.Owner().SetLocalPosition({Vec2{target.Owner().LocalPosition()}, place.z});
}

void SetAngles(RectTransform& target, Vec3 degrees) {
    target.Owner().SetLocalRotation(FromEuler(degrees));
}

void SetScale(RectTransform& target, Vec3 scale) {
    target.Owner().SetLocalScale(scale);
}

void SetSize(RectTransform& target, Vec2 size) {
    target.SetSizeDelta(size);
}

// The delay and the clock are set on the tween itself, so the first line's result need not be
// kept. A custom curve takes the place of the named ease.
Tween Paced(const Tween& tween, const auto& channel) {
    tween.SetDelay(channel.startDelay).SetRealTime();
    return channel.useCustomCurve ? tween.SetEase(channel.customCurve) : tween.SetEase(channel.ease);
}

/// Joins a channel of every animation to the property of a rectangle that it changes.
template <class Data, class Value>
struct Property {
    void Play(RectTransform& target, const UIAnimation& animation, bool isBackwards) const {
        const Data& data = animation.*channel;
        if (!data.enabled) return;
        // Only the end of the movement is taken from the channel. With `from` 0 and `to` 10, a
        // rectangle now at 4 goes from 4 to 10, or backwards from 4 to 0.
        const Value goal = asGoal(isBackwards ? data.from : data.to);
        // Without a duration there is no tween, so the start delay is skipped too.
        if (data.duration <= 0) return set(target, goal);
        tween(target, animation, goal, data.duration);
    }

    void Punch(RectTransform& target, const UIAnimation& animation) const {
        const Data& data = animation.*channel;
        if (!data.enabled) return;
        // Ends where a full punch would, at `from`.
        if (data.duration <= 0) return set(target, asGoal(data.from));
        const float half = data.duration / 2;
        // The tween maker gives both halves the channel's delay and curve. The way back then
        // resets its delay to 0, so the wait comes once, and takes the named ease, so a custom
        // curve shapes only the way out. A duration of 0.4 with a delay of 0.1 waits 0.1, goes out
        // for 0.2 and returns for 0.2.
        Tween::Sequence()
            .SetRealTime()
            .Append(tween(target, animation, asGoal(data.to), half))
            .Append(tween(target, animation, data.from, half).SetDelay(0).SetEase(data.ease));
    }

    // Ignores delay, duration and ease.
    void Jump(RectTransform& target, const UIAnimation& animation, bool isBackwards) const {
        const Data& data = animation.*channel;
        if (data.enabled) set(target, isBackwards ? data.from : data.to);
    }

    // A pointer to a member, so that one constant serves every animation.
    Data UIAnimation::*channel;
    void (*set)(RectTransform&, Value);
    // The tween maker reads delay and ease from a channel it names itself, so it must be the maker
    // for the same channel as above.
    Tween (*tween)(RectTransform&, const UIAnimation&, Value, float);
    Value (*asGoal)(Value) = [](Value value) { return value; };
};

// Flat elements keep a depth of 1 as the goal of a scaling: (2, 2, 0) becomes (2, 2, 1).
Vec3 WithDepthOfOne(Vec3 scale) {
    return {Vec2{scale}, 1};
}

constexpr Property<UIAnimation::MoveAnimationData, Vec3> kPlace{&UIAnimation::move, SetPlace,
                                                                UIAnimator::MoveTween};
constexpr Property<UIAnimation::RotateAnimationData, Vec3> kAngles{&UIAnimation::rotate, SetAngles,
                                                                   UIAnimator::RotateTween};
constexpr Property<UIAnimation::ScaleAnimationData, Vec3> kScale{&UIAnimation::scale, SetScale,
                                                                 UIAnimator::ScaleTween, WithDepthOfOne};
constexpr Property<UIAnimation::SizeAnimationData, Vec2> kSize{&UIAnimation::size, SetSize,
                                                               UIAnimator::SizeTween};

}  // namespace

void UIAnimator::PlayAnimation(RectTransform& target, const Ref<const UIAnimation>& uiAnimation,
                               bool isBackwards) {
    // The functions below take references, so an empty animation has to be stopped here.
    // `ButtonBase` passes its animation without a check.
    if (!uiAnimation) return;
    // The direction is dropped here, so a button with a punch animation plays the same punch on
    // press and on release.
    if (uiAnimation->usePunchAnimation) return DoPunchAnimation(target, *uiAnimation);
    DoAnimation(target, *uiAnimation, isBackwards);
}

void UIAnimator::PlayAnimationImmediate(RectTransform& target, const Ref<const UIAnimation>& uiAnimation,
                                        bool isBackwards) {
    if (!uiAnimation) return;
    if (uiAnimation->usePunchAnimation) return DoPunchAnimationImmediate(target, *uiAnimation);
    DoAnimationImmediate(target, *uiAnimation, isBackwards);
}

void UIAnimator::DoAnimation(RectTransform& target, const UIAnimation& animation, bool isBackwards) {
    for (const auto play : {Move, Rotate, Scale, Size}) play(target, animation, isBackwards);
}

void UIAnimator::DoPunchAnimation(RectTransform& target, const UIAnimation& animation) {
    for (const auto punch : {PunchMove, PunchRotate, PunchScale, PunchSize}) punch(target, animation);
}

void UIAnimator::DoAnimationImmediate(RectTransform& target, const UIAnimation& animation, bool isBackwards) {
    kPlace.Jump(target, animation, isBackwards);
    kAngles.Jump(target, animation, isBackwards);
    kScale.Jump(target, animation, isBackwards);
    kSize.Jump(target, animation, isBackwards);
}

void UIAnimator::DoPunchAnimationImmediate(RectTransform& target, const UIAnimation& animation) {
    // A punch comes to rest at the `from` values, which is where a backwards jump lands.
    DoAnimationImmediate(target, animation, /*isBackwards=*/true);
}

void UIAnimator::Move(RectTransform& target, const UIAnimation& animation, bool isBackwards) {
    kPlace.Play(target, animation, isBackwards);
}
void UIAnimator::Rotate(RectTransform& target, const UIAnimation& animation, bool isBackwards) {
    kAngles.Play(target, animation, isBackwards);
}
void UIAnimator::Scale(RectTransform& target, const UIAnimation& animation, bool isBackwards) {
    kScale.Play(target, animation, isBackwards);
}
void UIAnimator::Size(RectTransform& target, const UIAnimation& animation, bool isBackwards) {
    kSize.Play(target, animation, isBackwards);
}

void UIAnimator::PunchMove(RectTransform& target, const UIAnimation& animation) {
    kPlace.Punch(target, animation);
}
void UIAnimator::PunchRotate(RectTransform& target, const UIAnimation& animation) {
    kAngles.Punch(target, animation);
}
void UIAnimator::PunchScale(RectTransform& target, const UIAnimation& animation) {
    kScale.Punch(target, animation);
}
void UIAnimator::PunchSize(RectTransform& target, const UIAnimation& animation) {
    kSize.Punch(target, animation);
}

// The length is a parameter, not read from the channel, because a punch asks for half of it at a
// time.
Tween UIAnimator::MoveTween(RectTransform& target, const UIAnimation& animation, Vec3 end, float seconds) {
    return Paced(TweenTo(target, GetPlace, SetPlace, end, seconds), animation.move);
}
Tween UIAnimator::RotateTween(RectTransform& target, const UIAnimation& animation, Vec3 end, float seconds) {
    // Rotation alone has a mode, which goes to the tween itself; the angles are Euler degrees.
    return Paced(TweenLocalRotate(target.Owner(), end, seconds, animation.rotate.rotateMode),
                 animation.rotate);
}
Tween UIAnimator::ScaleTween(RectTransform& target, const UIAnimation& animation, Vec3 end, float seconds) {
    return Paced(TweenScale(target.Owner(), end, seconds), animation.scale);
}
Tween UIAnimator::SizeTween(RectTransform& target, const UIAnimation& animation, Vec2 end, float seconds) {
    return Paced(TweenTo(target, &RectTransform::SizeDelta, SetSize, end, seconds), animation.size);
}

}  // namespace ringlets
