/*
 * Makes the components of the settings scene known to the type registry. A new component of this
 * folder has to join the list, the base ButtonConfig being a usable type of its own.
 */
#include "game/scenes/settings/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/settings/CameraPositioningHandler.h"
#include "game/scenes/settings/ControllerConfigScene.h"
#include "game/scenes/settings/HangingProps.h"
#include "game/scenes/settings/SettingsButtons.h"

namespace ringlets {

void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<CameraPositioningHandler, ControllerConfigScene, GancioController, MoveRopeObjectHandler,
              ButtonConfig, ButtonOnOff, LampOnOff>();
}

}  // namespace ringlets
