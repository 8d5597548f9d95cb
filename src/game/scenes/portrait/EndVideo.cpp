#include "game/scenes/portrait/EndVideo.h"

#include "engine/platform/Preferences.h"
#include "framework/scenes/SceneManager.h"
#include "game/common/Constants.h"
#include "game/scenes/BaseSceneController.h"

namespace ringlets {

float FadeToBlack(Animator& backdrop) {
    backdrop.SetTrigger("to_black");
    // Still the resting state, which is authored to be as long as the fade.
    return backdrop.StateLength();
}

void PlayEndVideo() {
    ThePreferences().SetInt(Constants::END_VIDEO, 1);
    SceneManager::Instance()->LockNextTransition();
    SceneManager::Instance()->LoadScene(BaseSceneController::HomeSceneName(), Constants::TransitionEndVideo,
                                        true);
}

}  // namespace ringlets
