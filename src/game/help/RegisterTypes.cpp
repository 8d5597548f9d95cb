/*
 * Adds the help portrait's components, and those that adapt its scene to the device, to the
 * registry it is given.
 */
#include "game/help/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/help/HelpPortraitHandler.h"
#include "game/help/HelpPortraitLayout.h"

namespace ringlets {

void RegisterHelpTypes(TypeRegistry& types) {
    types.Add<HelpPortraitHandler, HelpPortraitSpriteHandler, HelpPortraitReposition>();
    types.Add<DimensionPortrait, MoverPallini, MoveObjBasedHelpPortrait>();
}

}  // namespace ringlets
