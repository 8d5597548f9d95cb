#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace ringlets::bake {

/// The roots of one row of strands, from the screen's left, measured from the face's centre.
struct RootRow {
    const char* name;  // of its regions in a style
    std::vector<Vec2> roots;
    bool isMoustache = false;
};

/// The saved state of every strand of `rows`, as `style` (see docs/content.md) dresses them.
Json DressHair(const Json& style, const std::vector<RootRow>& rows);

}  // namespace ringlets::bake
