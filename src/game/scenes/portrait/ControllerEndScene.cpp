/*
 * Plays the finale as one timed routine: music, bang, fireworks, a fade to black, then the end
 * video. Separately, a clip brings in the portrait's figures, one for each call.
 */
#include "game/scenes/portrait/ControllerEndScene.h"

#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"
#include "game/common/sound/MainThemeHandler.h"
#include "game/scenes/portrait/EndVideo.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

namespace {

// Seconds.
constexpr float kUntilMusic = 0.6f;
constexpr float kMusicUntilBang = 2.2f;
constexpr float kBangUntilFireworks = 0.1f;
constexpr float kFireworks = 2.9f;
constexpr float kUntilVideoCovers = 0.1f;
constexpr float kFigureSoundDelay = 0.15f;

}  // namespace

void ControllerEndScene::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("Sx", Sx);
    fields("Dx", Dx);
    fields("BlackBg", BlackBg);
    fields("FireExplosion", FireExplosion);
}

void ControllerEndScene::OnFirstFrame() {
    BaseSceneController::OnFirstFrame();
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_ENDSCENE, Constants::ANALYTICS_SCREEN);
    Start(PlayVideo());
    SceneManager::Instance()->RemoveLockedTransition();
}

Routine ControllerEndScene::PlayVideo() {
    // Each wait counts from the step before: music at 0.6 s, bang at 2.8 s, fireworks at 2.9 s,
    // and the fade from 5.8 s.
    co_await Seconds(kUntilMusic);
    MainThemeHandler::Instance()->RestartMainTheme();
    co_await Seconds(kMusicUntilBang);
    FireExplosion->PlaySound();
    co_await Seconds(kBangUntilFireworks);
    Sx->SetActive(true);
    Dx->SetActive(true);
    co_await Seconds(kFireworks);
    // `FadeToBlack` starts the fade and answers its length, so the video is not called before the
    // screen is black.
    co_await Seconds(FadeToBlack(*BlackBg));
    PlayEndVideo();
    co_await Seconds(kUntilVideoCovers);
    // Hidden only after a short wait, or the scene would show again before the video covers it.
    BlackBg->Owner().Parent()->SetActive(false);
}

void PortraitCharacterAppearOrder::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Characters", Characters);
    fields("GenericAudio", GenericAudio);
    fields.Method("NextCharacter", this, &PortraitCharacterAppearOrder::NextCharacter);
}

void PortraitCharacterAppearOrder::NextCharacter() {
    // With 3 figures, calls one to three start figures 0, 1 and 2; later calls do nothing, not
    // even the sound.
    if (index >= Characters.size()) return;
    Characters[index++]->SetTrigger("start_anim");
    After(kFigureSoundDelay, [this] { GenericAudio->PlaySound(); });
}

}  // namespace ringlets
