/*
 * Starts the logo's animation once, from the first late update.
 */
#include "game/scenes/splash/SplashObject.h"

#include "game/scenes/splash/TovarineLogo.h"

namespace ringlets {

void SplashObject::Describe(Fields& fields) {
    BaseSceneController::Describe(fields);
    fields("TovarineLogo", TovarineLogo);
}

void SplashObject::OnLateUpdate() {
    // The member hides the type of the same name, hence the word class in the template argument.
    if (!std::exchange(loaded, true)) TovarineLogo->GetComponent<class TovarineLogo>()->PlayLogoAnimation();
}

}  // namespace ringlets
