#pragma once

#include "engine/core/Math.h"

namespace ringlets {

enum class SwipeDirections { SwipeUp, SwipeRight, SwipeDown, SwipeLeft, SwipeNone };

/// The direction whose axis lies within about 25 degrees of the stroke, if any.
inline SwipeDirections DirectionOf(Vec2 stroke) {
    constexpr float kLeastCosine = 0.906f;
    const Vec2 unit = Normalized(stroke);
    if (unit.y > kLeastCosine) return SwipeDirections::SwipeUp;
    if (unit.y < -kLeastCosine) return SwipeDirections::SwipeDown;
    if (unit.x < -kLeastCosine) return SwipeDirections::SwipeLeft;
    if (unit.x > kLeastCosine) return SwipeDirections::SwipeRight;
    return SwipeDirections::SwipeNone;
}

}  // namespace ringlets
