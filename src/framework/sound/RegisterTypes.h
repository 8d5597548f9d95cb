/*
 * Declares the function that adds the sound player components to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterSoundPlayerTypes(TypeRegistry& types);

}  // namespace ringlets
