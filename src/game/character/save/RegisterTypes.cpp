/*
 * Adds the types used for saving a character to the given registry: the serializer, the index
 * loader and the component that keeps an object across scenes, then four JSON types.
 */
#include "game/character/save/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/character/save/CharacterFileLoader.h"
#include "game/character/save/CharacterSerializer.h"
#include "game/character/save/ObjectLifeDestroyer.h"
#include "game/character/save/SavedLook.h"

namespace ringlets {

void RegisterCharacterSaveTypes(TypeRegistry& types) {
    types.Add<CharacterSerializer, CharacterFileLoader, ObjectLifeDestroyer>();
    types.Add<JSONDress, JSONRenderTex, JSONLip, JSONRenderTexCamera>();
}

}  // namespace ringlets
