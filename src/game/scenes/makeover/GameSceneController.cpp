/*
 * Brings the makeover up and leads on to the photo. The first frame keeps a character that is
 * already present or loads one, and notes whether a transition is running. StartScene then waits
 * for the hair to settle. Behind a curtain, ActivateScene unlocks the transition and play starts
 * on evTransitionOut; otherwise play starts at once.
 */
#include "game/scenes/makeover/GameSceneController.h"

#include "framework/scenes/SceneManager.h"
#include "game/character/save/CharacterFileLoader.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/common/sound/MainThemeHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rating/UserRatingHandler.h"

namespace ringlets {

namespace {

constexpr float kSettleTime = 1;  // seconds for the restored hair to come to rest

}  // namespace

void GameSceneController::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("FPSText", FPSText);
    fields("GenericAudio", GenericAudio);
    fields("loader", loader);
}

void GameSceneController::OnFirstFrame() {
    BaseSceneController::OnFirstFrame();
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_GAMESCENE, Constants::ANALYTICS_SCREEN);
    UserRatingHandler::Instance()->IncreaseCounter();
    // ActivateScene decides by this value, taken at the first frame, and not by the state of the
    // transition when it runs.
    cameBehindACurtain = SceneManager::Instance()->TransitionActive();

    if (FindObject("SkeletonModel")) {
        // The loader that read the index came back with the character; this one would write an empty index.
        Destroy(loader->Owner());
    } else {
        LoadCharacter();
        loader->LoadBigFile();
    }

    // The in-game snapshot is set before the game theme plays; if the main theme is not active,
    // neither happens.
    if (MainThemeHandler& theme = *MainThemeHandler::Instance(); theme.CheckMainThemeActive()) {
        theme.ActivateSnapshotIngame();
        theme.PlayGametheme();
    }
    if (FPSText) FPSText->SetActive(false);
}

void GameSceneController::Register() {
    Listen(EventGame::evGoToPhoto, EventBase::evTransitionOut, EventBase::evBackToPrevious);
}

void GameSceneController::OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) {
    if (event == EventGame::evGoToPhoto) {
        SceneManager::Instance()->LoadScene(Constants::PHOTO_SCENE_NAME, Constants::TransitionSipario, true);
    } else if (event == EventBase::evTransitionOut) {
        StartPlay();
    } else {
        // Of the events listened to, only going back ends up here, and it just plays a sound.
        GenericAudio->PlaySound();
    }
}

void GameSceneController::StartScene() {
    BaseSceneController::StartScene();
    After(kSettleTime, [this] { ActivateScene(); });
}

void GameSceneController::ActivateScene() {
    if (cameBehindACurtain) {
        SceneManager::Instance()->RemoveLockedTransition();
    } else {
        StartPlay();
    }
}

void GameSceneController::StartPlay() {
    Post(EventGame::evStart);
    // Makes RegistrationForcer register the character's touch objects and hair points that are not
    // registered yet.
    Post(EventGame::evFRegister);
}

void GameSceneController::RemoveUnusedAccessories() {
    for (const auto& accessory : FindObjectsWithTag(Constants::FREE_ACCESSORY_TAG)) {
        // An accessory with a parent is attached to something and stays.
        if (!accessory->Parent()) Destroy(accessory);
    }
}

}  // namespace ringlets
