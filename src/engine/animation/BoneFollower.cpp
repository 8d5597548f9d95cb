/*
 * Ties objects to the bones of a skeleton in both directions. BoneFollower copies a bone's world
 * placement to its object in each Advance, while BoneDriver turns its object's movement into a
 * shift of the bone.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/PhaseList.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

void BoneFollower::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("bone", bone);
    fields("followsRotation", followsRotation);
    fields("followsScale", followsScale);
}

void BoneFollower::OnEnable() {
    PhaseList<BoneFollower>::Add(*this);
    // Puts the object on its bone at once, without waiting for the next following phase.
    Advance();
}

void BoneFollower::SetBone(std::string_view name) {
    bone = name;
    // Without a skeleton the index stays unset, and Advance looks the bone up once there is one.
    boneIndex = skeleton ? skeleton->Figure().Data().BoneIndex(bone) : Rig::kNoBone;
}

bool BoneFollower::Advance() {
    if (!skeleton) return true;
    if (boneIndex == Rig::kNoBone) SetBone(bone.empty() ? Owner().Name() : bone);

    const Mat4 world = skeleton->BoneToWorld(boneIndex);
    Owner().SetPosition2D(world[3]);
    // The y axis gives the angle, since it survives a bone that is mirrored from left to right.
    if (followsRotation) Owner().SetAngle(SignedAngle({0, 1}, world[1]));
    if (followsScale) Owner().SetLocalScale({skeleton->Figure().BonePlacement(boneIndex).scale, 1});
    return true;
}

void BoneDriver::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("bone", bone);
}

void BoneDriver::OnCreate() {
    boneIndex = skeleton->Figure().Data().BoneIndex(bone);
    restPosition = Owner().LocalPosition();
}

void BoneDriver::OnUpdate() {
    // An object created at (2, 0) and now at (3, 1) shifts the bone by (1, 1).
    skeleton->Figure().SetBoneShift(boneIndex, Owner().LocalPosition() - restPosition);
}

}  // namespace ringlets
