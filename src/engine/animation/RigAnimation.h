#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/Pose.h"

namespace ringlets {

/// The keys of one animation of a rig.
struct RigAnimation {
    struct BoneKeys {
        int bone;
        Curve translate, rotate, scale;
    };
    struct SlotKeys {
        int slot;
        std::vector<Cue<std::string>> attachments;
        Curve color;
    };

    /// Adds the bones' keys to `pose`, and replaces what is keyed of its slots.
    void Apply(float time, Pose& pose) const;

    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    std::vector<Cue<std::string>> events;
};

}  // namespace ringlets
