/*
 * Runs the credits scene: it plays the ambience at a set volume from the first frame, and stops it
 * when evBackToPrevious arrives.
 */
#include "game/scenes/credits/CreditsControllerScene.h"

#include "game/common/Constants.h"
#include "game/common/sound/SoundHandlers.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

namespace {
constexpr float kAmbienceVolume = 0.35f;
}  // namespace

void CreditsControllerScene::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("ambience", ambience);
}

void CreditsControllerScene::OnFirstFrame() {
    BaseSceneController::OnFirstFrame();
    // The credits count as a part of the settings.
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_CONFIGSCENE, Constants::ANALYTICS_SCREEN);
    // Set before playing, so the sound starts at this level.
    ambience->GetInstance().SetVolume(kAmbienceVolume);
    ambience->PlaySound();
}

void CreditsControllerScene::Register() {
    BaseSceneController::Register();
    Listen(EventBase::evBackToPrevious);
}

// Does not look at which event arrived, so listening for another would stop the ambience too.
void CreditsControllerScene::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    ambience->StopSound();
}

}  // namespace ringlets
