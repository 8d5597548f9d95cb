/*
 * Hands the layout components to the given registry in one call; ModifierBasedOnDevice is not
 * among them, as its own ModifyObjects does nothing.
 */
#include "game/common/layout/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/common/layout/DeviceModifiers.h"
#include "game/common/layout/SceneAtlasHandler.h"
#include "game/common/layout/ShortScreenFit.h"
#include "game/common/layout/WideScreenFit.h"

namespace ringlets {

void RegisterDeviceLayoutTypes(TypeRegistry& types) {
    types.Add<SceneResizer, ShowerPositionHandler, ScreenAnchor, ShortScreenFit, MirinoScaler>();
    types.Add<SceneAtlasHandler, SpriteRecover, ModPanelTouch, ModButtonBaseTouch>();
    types.Add<WideScreenFit>();
}

}  // namespace ringlets
