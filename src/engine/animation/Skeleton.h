#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Rig.h"

namespace ringlets {

/// One figure made from a rig: its skin, what the game has set on its bones and slots, and its pose.
/// Bones and slots are given by their index in the rig.
class Skeleton {
public:
    explicit Skeleton(RigPtr rig);

    const Rig& Data() const { return *rig; }

    /// What the skin lacks is taken from the default skin.
    void SetSkin(std::shared_ptr<const Skin> value) { skin = std::move(value); }
    /// Throws when the rig has no such skin.
    void SetSkin(std::string_view name);

    // What these set stays, and shows whenever no animation keys the same thing.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    void SetSlotColor(int slot, Color color) { slots.at(slot).color = color; }
    void SetSlotMaterial(int slot, std::shared_ptr<Material> material) {
        slots.at(slot).material = std::move(material);
    }
    /// Shifts a bone in its parent's plane, on top of its animation.
    void SetBoneShift(int bone, Vec2 shift) { shifts.at(bone) = shift; }
    /// Forgets the attachments and colours that were set.
    void SetSlotsToSetupPose();

    /// Works out the pose that `state` gives. It takes no memory once a cross-fade is under way.
    void Apply(const AnimationState& state);

    /// From the bone's plane to the skeleton's.
    const Mat4& BoneMatrix(int bone) const { return matrices.at(bone); }
    const Placement& BonePlacement(int bone) const { return pose.bones.at(bone); }
    /// Null when the slot shows nothing.
    const Attachment* ShownAttachment(int slot) const;
    const Color& ShownColor(int slot) const { return pose.slots.at(slot).color; }
    const std::shared_ptr<Material>& SlotMaterial(int slot) const { return slots.at(slot).material; }

private:
    struct SlotSettings {
        std::string attachment;
        Color color;
        std::shared_ptr<Material> material;
    };

    void ResetPose();
    void PlaceBones();

    RigPtr rig;
    std::shared_ptr<const Skin> defaultSkin, skin;
    std::vector<SlotSettings> slots;
    std::vector<Vec2> shifts;
    Pose pose;
    std::vector<Mat4> matrices;
};

}  // namespace ringlets
