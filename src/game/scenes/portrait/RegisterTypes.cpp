/*
 * Adds the portrait's components to a `TypeRegistry` in one call; a new component of these scenes
 * joins the same list.
 */
#include "game/scenes/portrait/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/portrait/BigPictureHandler.h"
#include "game/scenes/portrait/ControllerEndScene.h"
#include "game/scenes/portrait/PortraitProgress.h"

namespace ringlets {

void RegisterPortraitTypes(TypeRegistry& types) {
    types.Add<PortraitHandler, CheckCorrectCharacter, BigPictureHandler, ControllerEndScene,
              PortraitCharacterAppearOrder>();
}

}  // namespace ringlets
