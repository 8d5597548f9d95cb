/*
 * Adds the two sound player components to the registry that the caller passes in.
 */
#include "framework/sound/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/sound/SoundPlayer.h"

namespace ringlets {

void RegisterSoundPlayerTypes(TypeRegistry& types) {
    types.Add<SoundPlayer, ButtonSoundPlayer>();
}

}  // namespace ringlets
