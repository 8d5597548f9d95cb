#pragma once

#include "framework/widgets/UIAnimation.h"

namespace ringlets {

/// Plays a `UIAnimation` on a rectangle, on real time, each channel from the value that it finds.
class UIAnimator {
public:
    // A missing animation plays nothing, and a punch has no direction.
    static void PlayAnimation(RectTransform& target, const Ref<const UIAnimation>& uiAnimation,
                              bool isBackwards);
    static void PlayAnimationImmediate(RectTransform& target, const Ref<const UIAnimation>& uiAnimation,
                                       bool isBackwards);

    // All four channels.
    static void DoAnimation(RectTransform& target, const UIAnimation& animation, bool isBackwards);
    static void DoPunchAnimation(RectTransform& target, const UIAnimation& animation);
    static void DoAnimationImmediate(RectTransform& target, const UIAnimation& animation, bool isBackwards);
    static void DoPunchAnimationImmediate(RectTransform& target, const UIAnimation& animation);

    // One channel, if it is enabled.
    static void Move(RectTransform& target, const UIAnimation& animation, bool isBackwards);
    static void Rotate(RectTransform& target, const UIAnimation& animation, bool isBackwards);
    static void Scale(RectTransform& target, const UIAnimation& animation, bool isBackwards);
    static void Size(RectTransform& target, const UIAnimation& animation, bool isBackwards);
    static void PunchMove(RectTransform& target, const UIAnimation& animation);
    static void PunchRotate(RectTransform& target, const UIAnimation& animation);
    static void PunchScale(RectTransform& target, const UIAnimation& animation);
    static void PunchSize(RectTransform& target, const UIAnimation& animation);

    // A tween to `end`, with its channel's delay and ease.
    static Tween MoveTween(RectTransform& target, const UIAnimation& animation, Vec3 end, float seconds);
    static Tween RotateTween(RectTransform& target, const UIAnimation& animation, Vec3 end, float seconds);
    static Tween ScaleTween(RectTransform& target, const UIAnimation& animation, Vec3 end, float seconds);
    static Tween SizeTween(RectTransform& target, const UIAnimation& animation, Vec2 end, float seconds);
};

}  // namespace ringlets
