/*
 * Makes the components of the title scenes known to the type registry, the decorations as well as
 * both controllers.
 */
#include "game/scenes/title/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/title/Decorations.h"
#include "game/scenes/title/TitleControllers.h"

namespace ringlets {

void RegisterTitleTypes(TypeRegistry& types) {
    types.Add<SimpleButton, MaterialAspectChanger, SpriteAspectChanger, ADVController,
              VignetteControllerIntro, Controller_CoverScene, Controller_PlayScene>();
}

}  // namespace ringlets
