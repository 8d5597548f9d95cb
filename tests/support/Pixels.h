#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/Color.h"

namespace ringlets {

inline void PrintTo(Color32 pixel, std::ostream* out) {
    *out << "(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

MATCHER_P2(IsPixelNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Difference(arg, expected) <= tolerance;
}

/// Matches a pixel whose channels are each within `tolerance` of the colour's.
inline auto IsColor(const Color& color, int tolerance = 2) {
    return IsPixelNear(color.ToBytes(), tolerance);
}

}  // namespace ringlets
