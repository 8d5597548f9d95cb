#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.h"

namespace ringlets {

/// Keeps its object on a bone, from the moment it is enabled. The object keeps its own depth.
class BoneFollower final : public Component {
public:
    static constexpr FramePhase kPhase = FramePhase::Following;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    bool Advance();

    /// Throws when the skeleton has no such bone.
    void SetBone(std::string_view name);

    /// Without one the follower rests.
    Ref<SkeletonAnimation> skeleton;
    bool followsRotation = true;
    bool followsScale = false;  // the bone's own, not its parents'

private:
    std::string bone;  // the object's name when empty
    int boneIndex = Rig::kNoBone;
};

/// Shifts a bone by as much as its object has moved from where it was created.
class BoneDriver final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<SkeletonAnimation> skeleton;
    std::string bone;
    int boneIndex = Rig::kNoBone;
    Vec3 restPosition{0};
};

}  // namespace ringlets
