/*
 * Leads from the two home scenes to the rest of the game. The shared base starts the menu music
 * and holds lockSelected, which lets one button press through and turns away the following ones. A
 * press goes through Accept, which takes the lock and plays the sound, and then to GoTo, which
 * changes the scene. In the cover scene the settings make a detour through the parental gate,
 * whose events come back to the same OnEvent.
 */
#include "game/scenes/title/TitleControllers.h"

#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/common/sound/MainThemeHandler.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

void TitleController::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("PlayButtonSound", PlayButtonSound);
    fields("GenericButtonSound", GenericButtonSound);
}

void TitleController::OnFirstFrame() {
    BaseSceneController::OnFirstFrame();
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_COVERSCENE, Constants::ANALYTICS_SCREEN);
    const Ref<MainThemeHandler> theme = MainThemeHandler::Instance();
    theme->ActivateSnapshotMenu();
    SceneManager::Instance()->RemoveLockedTransition();
    // Music that is already playing goes on without a restart when the player comes back from
    // another scene.
    if (!theme->CheckMainThemeActive()) theme->PlayMaintheme();
}

bool TitleController::Accept(const Ref<SingleSoundHandler>& sound) {
    // Tests and takes the lock in one step. Of two quick presses the first gets true, and the
    // second gets false and no sound.
    if (std::exchange(lockSelected, true)) return false;
    sound->PlaySound();
    return true;
}

void TitleController::GoTo(std::string_view scene) {
    SceneManager::Instance()->LoadScene(scene, Constants::TransitionSipario, true);
}

void TitleController::ReplayIntro() {
    // The theme is stopped first, so that it does not play over the intro.
    MainThemeHandler::Instance()->StopMaintheme();
    GoTo(Constants::SPLASH_SCENE_VIDEO);
}

void Controller_CoverScene::Describe(Fields& fields) {
    TitleController::Describe(fields);
    fields("advController", advController);
}

void Controller_CoverScene::Register() {
    TitleController::Register();
    Listen(EventGame::evButtonPlayCoverScene, EventGame::evGoToGallery, EventGame::evGoToSettings,
           EventGame::evGoToTovarineStore, EventGame::evPlayVideoIntro, EventBase::evKidsControlEndedOk,
           EventBase::evKidsControlClosed);
}

void Controller_CoverScene::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    // The gate's events are handled before Accept, because the press that opened the gate still
    // holds the lock and Accept would refuse them.
    if (event == EventBase::evKidsControlEndedOk) {
        if (isConfigSceneRequest) GoTo(Constants::SETTINGS_SCENE_NAME);
    } else if (event == EventBase::evKidsControlClosed) {
        // The gate was closed, so the buttons of this scene must work again.
        lockSelected = false;
    } else if (Accept(event == EventGame::evButtonPlayCoverScene ? PlayButtonSound : GenericButtonSound)) {
        OnButton(event);
    }
}

// Runs with the lock already taken. Each branch but the settings one changes the scene directly,
// so the lock need not be released here.
void Controller_CoverScene::OnButton(const EventBase& event) {
    if (event == EventGame::evButtonPlayCoverScene) {
        GoTo(Constants::MAIN_SCENE_NAME);
    } else if (event == EventGame::evGoToGallery) {
        GoTo(Constants::GALLERY_SCENE_NAME);
    } else if (event == EventGame::evGoToTovarineStore) {
        GoTo(Constants::TOVARINE_STORE_SCENE_NAME);
    } else if (event == EventGame::evGoToSettings) {
        // Remembers what the gate was opened for, since the event of a right answer does not say
        // so. The lock stays taken while the gate is up.
        isConfigSceneRequest = true;
        ShowKidsControl();
    } else if (event == EventGame::evPlayVideoIntro) {
        AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_VIDEOSCENE, Constants::ANALYTICS_SCREEN);
        ReplayIntro();
    }
}

void Controller_PlayScene::Register() {
    TitleController::Register();
    Listen(EventBase::evPlayButtonPressed, EventBase::evSettingSceneOpen, EventGame::evPlayVideoIntro,
           EventGame::evGoToGallery);
}

// The three buttons go through Accept, so the first press wins. Opening the settings respects the
// lock but neither takes it nor plays a sound.
void Controller_PlayScene::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    if (event == EventBase::evSettingSceneOpen) {
        // The parents' tab, which posts it, lies behind the gate already.
        if (!lockSelected) GoTo(Constants::SETTINGS_SCENE_NAME);
    } else if (event == EventBase::evPlayButtonPressed) {
        if (Accept(PlayButtonSound)) GoTo(Constants::MAIN_SCENE_NAME);
    } else if (event == EventGame::evPlayVideoIntro) {
        if (Accept(GenericButtonSound)) ReplayIntro();
    } else if (event == EventGame::evGoToGallery) {
        if (Accept(GenericButtonSound)) GoTo(Constants::GALLERY_SCENE_NAME);
    }
}

}  // namespace ringlets
