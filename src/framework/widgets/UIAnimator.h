#pragma once

#include "framework/widgets/UIAnimation.h"

namespace ringlets {

/// Plays a `UIAnimation` on a rectangle, each channel from the value that it finds. A missing
/// animation plays nothing, and a punch has no direction.
class UIAnimator {
public:
    static void PlayAnimation(RectTransform& target, const Ref<const UIAnimation>& uiAnimation,
                              bool isBackwards);
    static void PlayAnimationImmediate(RectTransform& target, const Ref<const UIAnimation>& uiAnimation,
                                       bool isBackwards);
};

}  // namespace ringlets
