#pragma once

#include <string>

#include "game/tools/HairTool.h"

namespace ringlets {

class ParticleSystem;
class SkeletonAnimation;

/// The picture of a tool under the finger: it pops up for a stroke and leans into the movement. The
/// object's origin is the tool's working point.
class HeldTool final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Ref<HairTool> tool;               // that of an ancestor when left out
    Ref<SkeletonAnimation> skeleton;  // optional: loops `animation`
    std::string animation;
    Ref<ParticleSystem> trail;  // optional: plays during a stroke
    float lean = 1;             // degrees for each unit a second of sideways speed
    float buzz = 0;             // world units that a motor shakes it by

    Vec3 fullScale{1};
    float restAngle = 0;
    float presence = 0;  // 0 hidden, 1 full size
    float tilt = 0;
    Vec2 point{0};
};

}  // namespace ringlets
