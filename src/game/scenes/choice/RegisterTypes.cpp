/*
 * Adds the choice scene's controller, its scrolling background and its selectable figures to the
 * registry it is given.
 */
#include "game/scenes/choice/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/choice/ControllerMainScene.h"
#include "game/scenes/choice/NavigableBackgroundMenu.h"
#include "game/scenes/choice/PrefabSelection.h"

namespace ringlets {

void RegisterChoiceTypes(TypeRegistry& types) {
    types.Add<ControllerMainScene, NavigableBackgroundMenu, PrefabSelection>();
}

}  // namespace ringlets
