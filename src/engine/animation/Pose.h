#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ringlets {

/// Where something stands in its parent's plane.
struct Placement {
    Vec2 position{0};
    float rotation = 0;  // degrees
    Vec2 scale{1};

    Mat4 Matrix() const;
};

/// How a slot looks.
struct SlotPose {
    std::string_view attachment;  // a name that the rig or the skeleton owns; empty for nothing
    Color color = kWhite;
};

/// Every bone and slot of a rig at one moment, in the rig's order.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotPose> slots;

    /// Keeps `weight` of this pose and takes the rest from `old`. Attachments are not blended.
    void FadeIn(const Pose& old, float weight);
};

}  // namespace ringlets
