/*
 * Runs the scene in which a character is chosen. On the first frame it reports the screen, returns
 * the theme music to the menu and may offer the rating panel; after that it waits for events. The
 * first accepted selection goes to Choose, which stores the character and loads the game scene.
 */
#include "game/scenes/choice/ControllerMainScene.h"

#include "framework/scenes/SceneManager.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/common/Constants.h"
#include "game/common/EventGame.h"
#include "game/common/sound/MainThemeHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rating/UserRatingHandler.h"

namespace ringlets {

void ControllerMainScene::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("SelectionAudio", SelectionAudio);
    fields("GenericAudio", GenericAudio);
}

void ControllerMainScene::OnFirstFrame() {
    BaseSceneController::OnFirstFrame();
    SceneManager::Instance()->Clear();
    AnalyticsManager::SetCurrentScreen(Constants::ANALYTICS_MAINSCENE, Constants::ANALYTICS_SCREEN);
    MainThemeHandler::Instance()->ReturnToMenu();
    UserRatingHandler::Instance()->TryToShowPanel();
}

void ControllerMainScene::Register() {
    BaseSceneController::Register();
    // OnEvent tells these two apart by testing for the second, so a third event added here would
    // be taken for a selection.
    Listen(EventGame::evMainSceneSelection, EventBase::evSureBackToPrevious);
}

void ControllerMainScene::OnEvent(const EventBase& event, std::string_view, Ref<Component>,
                                  const Param& param) {
    if (event == EventBase::evSureBackToPrevious) {
        GenericAudio->PlaySound();
    } else if (!hasBeenSelected && !SceneManager::Instance()->TransitionActive()) {
        // A finger that was down before the curtain started can still lift behind it.
        Choose(param.Get<CharacterData>());
    }
}

void ControllerMainScene::Choose(const CharacterData& character) {
    // Never cleared, so further selections are ignored while the scene closes.
    hasBeenSelected = true;
    SelectionAudio->PlaySound();
    // Has to come before the load, as LoadCharacter reads the character from this holder.
    CharacterDataHandler::Instance()->SetCharacterToLoad(character);
    SceneManager::Instance()->LockNextTransition();
    AnalyticsManager::LogEvent(Constants::ANALYTICS_EVENT_GAME,
                               Constants::ANALYTICS_EVENT_GEN_CHOSEN_CHARACTER, character.PrefabName,
                               AnalyticsManager::LOG);
    SceneManager::Instance()->LoadScene(Constants::GAME_SCENE_NAME, Constants::TransitionMainToGame, true);
}

}  // namespace ringlets
