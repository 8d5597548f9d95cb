#include "framework/widgets/UIAnimator.h"

namespace ringlets {

namespace {

// Each property says how its channel's value is set at once, and how it is tweened.

struct Move {
    static Vec3 Get(const RectTransform& target) {
        return {target.AnchoredPosition(), target.Owner().LocalPosition().z};
    }
    static void Set(RectTransform& target, Vec3 value) {
        target.SetAnchoredPosition(value);
        target.Owner().SetLocalPosition({Vec2{target.Owner().LocalPosition()}, value.z});
    }
    Tween To(RectTransform& target, Vec3 value, float seconds) const {
        return TweenTo(target, Get, Set, value, seconds);
    }

    const UIAnimation::MoveAnimationData& data;
};

struct Rotate {
    static void Set(RectTransform& target, Vec3 value) { target.Owner().SetLocalRotation(FromEuler(value)); }
    Tween To(RectTransform& target, Vec3 value, float seconds) const {
        return TweenLocalRotate(target.Owner(), value, seconds, data.rotateMode);
    }

    const UIAnimation::RotateAnimationData& data;
};

struct Scale {
    static void Set(RectTransform& target, Vec3 value) { target.Owner().SetLocalScale(value); }
    Tween To(RectTransform& target, Vec3 value, float seconds) const {
        return TweenScale(target.Owner(), value, seconds);
    }

    const UIAnimation::ScaleAnimationData& data;
};

struct Size {
    static void Set(RectTransform& target, Vec2 value) { target.SetSizeDelta(value); }
    Tween To(RectTransform& target, Vec2 value, float seconds) const {
        return TweenTo(target, &RectTransform::SizeDelta, Set, value, seconds);
    }

    const UIAnimation::SizeAnimationData& data;
};

/// The value that a play heads for. A played scale keeps its depth at 1.
template <class Property>
auto Goal(const Property& property, bool isBackwards) {
    auto value = isBackwards ? property.data.from : property.data.to;
    if constexpr (std::same_as<Property, Scale>) value.z = 1;
    return value;
}

template <class Property>
Tween Outward(RectTransform& target, const Property& property, bool isBackwards, float seconds) {
    const auto& data = property.data;
    const Tween tween = property.To(target, Goal(property, isBackwards), seconds).SetDelay(data.startDelay);
    return data.useCustomCurve ? tween.SetEase(data.customCurve) : tween.SetEase(data.ease);
}

template <class Property>
void PlayChannel(RectTransform& target, const Property& property, bool isBackwards) {
    if (property.data.duration <= 0) return Property::Set(target, Goal(property, isBackwards));
    Outward(target, property, isBackwards, property.data.duration).SetRealTime();
}

template <class Property>
void PunchChannel(RectTransform& target, const Property& property) {
    const float half = property.data.duration / 2;
    if (half <= 0) return Property::Set(target, Goal(property, /*isBackwards=*/true));
    Tween::Sequence()
        .SetRealTime()
        .Append(Outward(target, property, /*isBackwards=*/false, half))
        .Append(property.To(target, property.data.from, half).SetEase(property.data.ease));
}

void ForEnabledChannels(const UIAnimation& animation, const auto& action) {
    if (animation.move.enabled) action(Move{animation.move});
    if (animation.rotate.enabled) action(Rotate{animation.rotate});
    if (animation.scale.enabled) action(Scale{animation.scale});
    if (animation.size.enabled) action(Size{animation.size});
}

}  // namespace

void UIAnimator::PlayAnimation(RectTransform& target, const Ref<const UIAnimation>& uiAnimation,
                               bool isBackwards) {
    if (!uiAnimation) return;
    ForEnabledChannels(*uiAnimation, [&](const auto& property) {
        if (uiAnimation->usePunchAnimation) {
            PunchChannel(target, property);
        } else {
            PlayChannel(target, property, isBackwards);
        }
    });
}

void UIAnimator::PlayAnimationImmediate(RectTransform& target, const Ref<const UIAnimation>& uiAnimation,
                                        bool isBackwards) {
    if (!uiAnimation) return;
    const bool endsAtStart = isBackwards || uiAnimation->usePunchAnimation;
    ForEnabledChannels(*uiAnimation, [&](const auto& property) {
        property.Set(target, endsAtStart ? property.data.from : property.data.to);
    });
}

}  // namespace ringlets
