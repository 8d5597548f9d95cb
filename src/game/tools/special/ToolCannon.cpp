/*
 * Fires the cannon on a tap and lets the skeleton's events time what follows. EndActions starts
 * the animation and AudioMiccia, lowers the drag and turns hair updates on. The events then stop
 * that sound, fire the shot and blow the hair, while delayed calls bring the drag and the hair
 * updates back.
 */
#include "game/tools/special/ToolCannon.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/common/Constants.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/tools/ToolAnalytics.h"

namespace ringlets {

namespace {

constexpr float kConfettiDelay = 0.7f;  // seconds from the shot until the confetti falls
constexpr float kBlowTime = 1.5f;       // seconds

}  // namespace

void ToolCannon::Describe(Fields& fields) {
    BaseSpecialTool::Describe(fields);
    fields("StartCannon", StartCannon);
    fields("CannonEffect", CannonEffect);
    fields("AudioMiccia", AudioMiccia);
    fields("AudioCannon", AudioCannon);
    fields("AudioCoriandoli", AudioCoriandoli);
}

void ToolCannon::EndActions() {
    BaseSpecialTool::EndActions();
    LogToolUse(Constants::ANALYTICS_EVENT_TOOL_CANNON, AnalyticsManager::LOG);
    Post(EventGame::evSpecialToolCannon);
    PlayAnimation(StartCannon);
    AudioMiccia->PlaySound();
    Post(EventGame::evDragLow);
    Post(EventGame::evEnableHairUpdate);
}

void ToolCannon::SkeletonAnimationState_Event(const std::string& name) {
    if (name == "StopMiccia") {
        AudioMiccia->StopSound();
    } else if (name == "shot") {
        CannonEffect->Play();
        AudioCannon->PlaySound();
        // The delayed call also sets the drag back to normal, so without it the low drag from
        // EndActions would stay.
        After(kConfettiDelay, [this] { ReproduceParticleSound(); });
    } else if (name == "Sporca") {
        Post(EventGame::evForcePhon, Owner().Position2D());
        Post(EventGame::evMakeHairDirty);
        // Hair updates end 1.5 seconds after the blow or when the animation completes, whichever
        // comes first. DisableHair is static, so this timer needs no pointer to the tool.
        After(kBlowTime, DisableHair);
    }
}

void ToolCannon::SkeletonAnimationState_Complete(const std::string& animation) {
    // This ends the updates even if the animation has no Sporca event.
    if (animation == StartCannon) DisableHair();
}

void ToolCannon::ReproduceParticleSound() {
    AudioCoriandoli->PlaySound();
    Post(EventGame::evDragNormal);
}

}  // namespace ringlets
