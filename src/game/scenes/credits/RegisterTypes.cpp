/*
 * Adds the credits controller and the text typer to the type registry in one call.
 */
#include "game/scenes/credits/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/credits/CreditsControllerScene.h"
#include "game/scenes/credits/TextTyper.h"

namespace ringlets {

void RegisterCreditsTypes(TypeRegistry& types) {
    types.Add<CreditsControllerScene, TextTyper>();
}

}  // namespace ringlets
