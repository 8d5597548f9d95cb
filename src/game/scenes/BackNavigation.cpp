/*
 * Carries a back request from the device's key to a scene change. AndroidBackButtonHandler hears
 * the input manager's signal and either quits or posts evBackToPrevious;
 * BackToPreviousSceneWithoutStack listens for that event and loads the scene set in BackScene. Its
 * isLoading flag is never cleared, so one instance starts at most one load.
 */
#include "game/scenes/BackNavigation.h"

#include "framework/scenes/SceneManager.h"
#include "framework/touch/InputManager.h"
#include "game/character/save/ObjectLifeDestroyer.h"
#include "game/common/Constants.h"
#include "game/scenes/BaseSceneController.h"

namespace ringlets {

void AndroidBackButtonHandler::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    // Relies on the grabber being the first child of the scene manager's object.
    touchGrabber = SceneManager::Instance()->Owner().Child(0);
}

void AndroidBackButtonHandler::Register() {
    InputManager::Instance()->onBackButton.Connect(this, &AndroidBackButtonHandler::GoToPreviousScene);
}

void AndroidBackButtonHandler::Unregister() {
    if (const auto input = InputManager::Existing()) input->onBackButton.Disconnect(this);
}

void AndroidBackButtonHandler::GoToPreviousScene() {
    if (SceneManager::GetCurrentSceneName() == Constants::COVER_SCENE_NAME) {
        TheApplication().RequestQuit();
    } else if (!touchGrabber->ActiveSelf()) {
        // An active grabber swallows the key, so nothing is posted then.
        Post(EventBase::evBackToPrevious);
    }
}

void BackToPreviousSceneWithoutStack::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("BackScene", BackScene);
    fields("DestroyCharacter", DestroyCharacter);
}

void BackToPreviousSceneWithoutStack::Register() {
    Listen(EventBase::evBackToPrevious);
}

void BackToPreviousSceneWithoutStack::OnEvent(const EventBase&, std::string_view, Ref<Component>,
                                              const Param&) {
    // A second finger can release the back button after the curtain to the photo has started, and the
    // character must then be carried on.
    if (std::exchange(isLoading, true) || SceneManager::Instance()->TransitionActive()) return;
    // This comes after the checks above, so a request that is turned down leaves the character
    // alone.
    if (DestroyCharacter) {
        for (const auto& destroyer : FindComponents<ObjectLifeDestroyer>()) destroyer->DestroyObject();
    }
    if (SceneManager::Instance()->LoadScene(GetSceneNameFromEnum(BackScene), Constants::TransitionSipario,
                                            true)) {
        // Sent only when LoadScene reports success, so a listener such as ControllerMainScene
        // plays its sound for a real change of scene.
        Post(EventBase::evSureBackToPrevious);
    }
}

std::string_view BackToPreviousSceneWithoutStack::GetSceneNameFromEnum(EnumScene enumScene) {
    switch (enumScene) {
        case EnumScene::SplashScene: return Constants::SPLASH_SCENE_NAME;
        // Both stand for the home scene, so the remote setting decides which name comes back.
        case EnumScene::CoverScene:
        case EnumScene::PlayScene: return BaseSceneController::HomeSceneName();
        case EnumScene::MainScene: return Constants::MAIN_SCENE_NAME;
        case EnumScene::ConfigScene: return Constants::SETTINGS_SCENE_NAME;
        case EnumScene::GameScene: return Constants::GAME_SCENE_NAME;
        case EnumScene::PhotoScene: return Constants::PHOTO_SCENE_NAME;
        case EnumScene::GalleryScene: return Constants::GALLERY_SCENE_NAME;
        // EndGalleryScene has no case of its own and ends up here.
        default: return Constants::COVER_SCENE_NAME;
    }
}

}  // namespace ringlets
