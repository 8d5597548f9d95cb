#pragma once

#include "game/tools/special/BaseSpecialTool.h"

namespace ringlets {

class ParticleSystem;
class SingleSoundHandler;
class StartStopSoundHandler;

/// The confetti cannon, which blows the hair back and leaves hair and face dirty.
class ToolCannon final : public BaseSpecialTool {
public:
    void Describe(Fields& fields) override;

private:
    using BaseSpecialTool::EndActions;
    void EndActions() override;
    void SkeletonAnimationState_Event(const std::string& name) override;
    void SkeletonAnimationState_Complete(const std::string& animation) override;
    void ReproduceParticleSound();
    static void DisableHair() { Post(EventGame::evDisableHairUpdate); }

    std::string StartCannon = "StartCannon";
    Ref<ParticleSystem> CannonEffect;
    Ref<StartStopSoundHandler> AudioMiccia;
    Ref<SingleSoundHandler> AudioCannon, AudioCoriandoli;
};

}  // namespace ringlets
