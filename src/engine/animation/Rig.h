#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/RigAnimation.h"
#include "engine/animation/Skin.h"
#include "engine/assets/Fields.h"

namespace ringlets {

inline constexpr std::string_view kDefaultSkin = "default";

/// The bones, slots, skins and animations of a file in `content/rigs/`, shared by its skeletons.
class Rig {
public:
    static constexpr int kNoBone = -1;

    struct Bone {
        std::string name;
        int parent = kNoBone;  // always ahead of its children
        Placement rest;
        int followed = kNoBone;
        float followMix = 0;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
        Color color = kWhite;
    };

    // These three throw for a name that the rig does not have.
    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;
    const RigAnimation& Animation(std::string_view name) const;
    /// Null when there is no such skin.
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;

    std::string path;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back to front
    std::vector<std::shared_ptr<const Skin>> skins;
    std::vector<RigAnimation> animations;
};

using RigPtr = std::shared_ptr<const Rig>;

/// `content/rigs/<path>.json`, loaded once. Throws when it is missing or has a mistake.
RigPtr LoadRig(std::string_view path);

template <>
struct FieldType<RigPtr> {
    static void Read(const Json& json, RigPtr& rig, Linker&) {
        rig = json.is_null() ? nullptr : LoadRig(AsString(json));
    }
};

}  // namespace ringlets
