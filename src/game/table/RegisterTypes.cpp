/*
 * Adds the component classes of the tool table, and of its ways to the photo, to the type
 * registry. A new class of this kind needs an entry here to be registered with them.
 */
#include "game/table/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/table/DefaultObjectHandler.h"
#include "game/table/TableArrow.h"
#include "game/table/TableWidgets.h"
#include "game/table/WaysToPhoto.h"

namespace ringlets {

void RegisterTableTypes(TypeRegistry& types) {
    types.Add<ScrollMenuComponent, DefaultObjectHandler, InitialSlot, LittleSlotBall, TableFollower,
              ScrollLockHandler, TableArrow>();
    types.Add<ButtonPhotoCamera, ButtonArrowToPhoto, CheckPhotoScene, GoToPhoto>();
}

}  // namespace ringlets
