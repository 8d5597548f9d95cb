#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ringlets {

/// All points within `radius` of a polygon. One corner makes a circle, two a capsule.
struct Shape2D {
    std::vector<Vec2> corners;
    float radius = 0;

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape2D& other) const;
    bool operator==(const Shape2D&) const = default;
};

}  // namespace ringlets
