#pragma once

#include "framework/tween/TweenAnimation.h"

namespace ringlets {

/// Plays `TweenAnimation`s.
struct TweenAnimator {
    /// `onComplete` runs once: when the longest sequence ends, at once when every channel is instant, and
    /// never for endless loops. Backwards, each channel runs from `To` to `From`.
    static TweenAnimation::Sequences PlayAnimation(const Ref<SceneObject>& target,
                                                   const Ref<const TweenAnimation>& tweenAnimation, int loops,
                                                   LoopType loopType, TweenAnimation::Action onComplete,
                                                   bool isBackwards);
};

}  // namespace ringlets
