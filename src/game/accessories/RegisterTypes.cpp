/*
 * Adds the accessory types to the registry that the caller passes in. A new type of this folder is
 * registered only once it stands in one of these lists.
 */
#include "game/accessories/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/accessories/AttachableJSONLoader.h"
#include "game/accessories/AttachableOrderHandler.h"
#include "game/accessories/BroochObject.h"
#include "game/accessories/BubbleObject.h"
#include "game/accessories/DraggableGenerator.h"
#include "game/accessories/ScriptBetweenScenes.h"

namespace ringlets {

void RegisterAccessoryTypes(TypeRegistry& types) {
    types.Add<BroochObject, BubbleObject, DraggableGenerator, AttachableOrderHandler>();
    types.Add<JSONAttachment, AttachableJSONLoader, ScriptBetweenScenes>();
}

}  // namespace ringlets
