/*
 * Shows a button's selection through its skeleton's animations together with a change of size.
 * Selecting plays the upward animation and queues the idle loop behind it, while deselecting plays
 * the downward one. The length of each animation sets the time of the scaling that goes with it.
 */
#include "game/tools/buttons/SkeletonButtonTool.h"

#include "engine/animation/SkeletonAnimation.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

namespace {

constexpr float kSelectedGrowth = 0.2f;

}  // namespace

void SkeletonButtonTool::Describe(Fields& fields) {
    ButtonTool::Describe(fields);
    fields("Up", Up);
    fields("Down", Down);
    fields("Idle", Idle);
}

void SkeletonButtonTool::OnCreate() {
    ButtonTool::OnCreate();
    CheckAndSet();
}

void SkeletonButtonTool::CheckAndSet() {
    if (!skeletonAnimation) {
        skeletonAnimation = GetComponent<SkeletonAnimation>();
        skeletonAnimation->State().EventFired.Connect(
            this, [this](const TrackEntry&, const std::string& name) { SkeletonAnimationState_Event(name); });
    }
    CheckAndSetScale();
}

void SkeletonButtonTool::CheckAndSetScale() {
    if (StartScale != kUnmeasured) return;
    // Measured once, because a later reading could catch the button while it is growing. A scale
    // of 0.8 gives a selected size of 1.0.
    StartScale = Owner().LocalScale().x;
    FinalScaleUp = StartScale + kSelectedGrowth;
}

void SkeletonButtonTool::Selected() {
    // A repeated selection must not restart the jump; `Deselected` guards itself in the same way.
    if (std::exchange(Active, true)) return;
    CheckAndSet();
    const TrackEntryPtr up = skeletonAnimation->State().SetAnimation(0, Up, false);
    skeletonAnimation->QueueLoop(Idle);
    Rescale(ScaleUp(up->Duration(), true));
}

void SkeletonButtonTool::Deselected() {
    if (!std::exchange(Active, false)) return;
    Rescale(ScaleDown(skeletonAnimation->State().SetAnimation(0, Down, false)->Duration(), true));
}

void ButtonShampoo::Describe(Fields& fields) {
    SkeletonButtonTool::Describe(fields);
    fields("AudioBolla", AudioBolla);
}

void ButtonShampoo::SkeletonAnimationState_Event(const std::string& name) {
    if (name == "bolla") AudioBolla->PlaySound();
}

}  // namespace ringlets
