#pragma once

#include "engine/core/Math.h"

namespace ringlets {

/// A place in a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The place as fractions of the rectangle, from its bottom left corner.
inline Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2{index % 3, index / 3} / 2.0f;
}

/// Indexes a `Vec2`.
enum Axis : int { kHorizontal, kVertical };

}  // namespace ringlets
