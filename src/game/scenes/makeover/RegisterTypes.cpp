/*
 * Registers the makeover's controller and its small helper components with the type registry in
 * one call.
 */
#include "game/scenes/makeover/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/makeover/GameSceneController.h"
#include "game/scenes/makeover/MakeoverHelpers.h"

namespace ringlets {

void RegisterMakeoverTypes(TypeRegistry& types) {
    types.Add<GameSceneController, RegistrationForcer, SwitchManichino, ActivatedGlitter, ColorBrush>();
}

}  // namespace ringlets
