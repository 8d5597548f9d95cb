/*
 * Declares the one call that registers the components of the game's scenes.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterGameSceneTypes(TypeRegistry& types);

}  // namespace ringlets
