/*
 * Turns a rig's rest pose, the game's own settings and an animation state into bone matrices and
 * shown slots. Apply has a fixed order: the pose is reset, the animation writes over it, and the
 * bones are placed from the result. Settings live apart from the pose, so they outlast each reset.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

Skeleton::Skeleton(RigPtr data)
    : rig{std::move(data)},
      defaultSkin{rig->FindSkin(kDefaultSkin)},
      slots(rig->slots.size()),
      shifts(rig->bones.size(), Vec2{0}),
      pose{std::vector<Placement>(rig->bones.size()), std::vector<SlotPose>(rig->slots.size())},
      matrices(rig->bones.size()) {
    SetSlotsToSetupPose();
    ResetPose();
    PlaceBones();
}

void Skeleton::SetSkin(std::string_view name) {
    auto found = rig->FindSkin(name);
    // Throws before the assignment, so an unknown name leaves the current skin in place.
    if (!found) throw Error{Concat("the rig ", rig->path, " has no skin \"", name, "\"")};
    skin = std::move(found);
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = rig->SlotIndex(slot);
    // Also written to the pose, so that it shows before the next Apply.
    pose.slots[index].attachment = slots[index].attachment = attachment;
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        pose.slots[i].attachment = slots[i].attachment = rig->slots[i].attachment;
        slots[i].color = rig->slots[i].color;
    }
}

void Skeleton::Apply(const AnimationState& state) {
    ResetPose();
    state.Apply(pose);
    PlaceBones();
}

void Skeleton::ResetPose() {
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        pose.bones[i] = rig->bones[i].rest;
        pose.bones[i].position += shifts[i];
    }
    for (std::size_t i = 0; i < slots.size(); ++i) pose.slots[i] = {slots[i].attachment, slots[i].color};
}

void Skeleton::PlaceBones() {
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const Rig::Bone& bone = rig->bones[i];
        if (bone.followed != Rig::kNoBone) {
            // With a followMix of 0.5, a followed bone 4 units off its rest position moves this
            // one by 2.
            const Vec2 moved = pose.bones[bone.followed].position - rig->bones[bone.followed].rest.position;
            pose.bones[i].position += moved * bone.followMix;
        }
        const Mat4 local = pose.bones[i].Matrix();
        // A parent must come before its children in the rig, since its matrix is read in the same
        // pass.
        matrices[i] = bone.parent == Rig::kNoBone ? local : matrices[bone.parent] * local;
    }
}

const Attachment* Skeleton::ShownAttachment(int slot) const {
    const std::string_view name = pose.slots.at(slot).attachment;
    const Attachment* found = skin ? skin->Find(slot, name) : nullptr;
    return found || !defaultSkin ? found : defaultSkin->Find(slot, name);
}

}  // namespace ringlets
