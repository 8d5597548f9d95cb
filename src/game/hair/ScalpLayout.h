#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace ringlets {

// How `hair/scalps.json` fits the rows of roots to a head. The bake shares this header with the game.

inline constexpr const char* kFaceBone = "face_HAIR_HAT";
inline constexpr const char* kLeftBone = "scalp_left";
inline constexpr const char* kTopBone = "scalp_top";
inline constexpr const char* kRightBone = "scalp_right";

/// The measures of a skull, so that one layout suits every head, however it turns or squashes.
struct ScalpFrame {
    ScalpFrame(Vec2 left, Vec2 top, Vec2 right)
        : across{(right - left) / 2.0f}, up{top - (left + right) / 2.0f} {}

    Vec2 Place(Vec2 bone, Vec2 offset) const { return bone + across * offset.x + up * offset.y; }

    Vec2 across, up;
};

/// A control point of a row's curve: a bone, and an offset in the skull's measures.
struct ScalpGuide {
    std::string bone;
    Vec2 offset;
};

inline std::vector<ScalpGuide> ReadScalpGuides(const Json& row) {
    std::vector<ScalpGuide> guides;
    for (const Json& guide : row)
        guides.push_back({guide.at(0), {guide.at(1).get<float>(), guide.at(2).get<float>()}});
    return guides;
}

}  // namespace ringlets
