/*
 * Lays the keys of one animation over a pose at a given time.
 */
#include "engine/animation/RigAnimation.h"

namespace ringlets {

// Bone keys are offsets, so `pose` should hold the rest placements beforehand; applying twice
// would add them twice.
void RigAnimation::Apply(float time, Pose& pose) const {
    for (const BoneKeys& keys : bones) {
        Placement& bone = pose.bones[keys.bone];
        bone.position += Vec2{keys.translate.Sample(time)};
        bone.rotation += keys.rotate.Evaluate(time);
        if (keys.scale.IsEmpty()) continue;
        const Vec4 scale = keys.scale.Sample(time);
        // A single number scales both axes.
        bone.scale *= keys.scale.Width() == 1 ? Vec2{scale.x} : Vec2{scale};
    }
    for (const SlotKeys& keys : slots) {
        SlotPose& slot = pose.slots[keys.slot];
        // Before the first cue the slot keeps its attachment. The pose only views the string, so
        // the animation must outlive it.
        if (const std::string* attachment = LatestCue(keys.attachments, time)) slot.attachment = *attachment;
        if (!keys.color.IsEmpty()) slot.color = ToColor(keys.color.Sample(time));
    }
}

}  // namespace ringlets
