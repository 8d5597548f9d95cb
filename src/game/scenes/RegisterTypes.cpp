/*
 * Registers the components of the game's scenes: first those that scenes share, then each scene's
 * own through the function of its folder, with the same registry passed along.
 */
#include "game/scenes/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/BackNavigation.h"
#include "game/scenes/BaseSceneController.h"
#include "game/scenes/choice/RegisterTypes.h"
#include "game/scenes/credits/RegisterTypes.h"
#include "game/scenes/gallery/RegisterTypes.h"
#include "game/scenes/makeover/RegisterTypes.h"
#include "game/scenes/photo/RegisterTypes.h"
#include "game/scenes/portrait/RegisterTypes.h"
#include "game/scenes/settings/RegisterTypes.h"
#include "game/scenes/splash/RegisterTypes.h"
#include "game/scenes/title/RegisterTypes.h"

namespace ringlets {

void RegisterGameSceneTypes(TypeRegistry& types) {
    // The base controller is registered as a type of its own, besides controllers derived from it
    // such as ControllerMainScene.
    types.Add<BaseSceneController, AndroidBackButtonHandler, BackToPreviousSceneWithoutStack>();
    RegisterSplashTypes(types);
    RegisterTitleTypes(types);
    RegisterChoiceTypes(types);
    RegisterMakeoverTypes(types);
    RegisterPhotoTypes(types);
    RegisterGalleryTypes(types);
    RegisterPortraitTypes(types);
    RegisterSettingsTypes(types);
    RegisterCreditsTypes(types);
}

}  // namespace ringlets
