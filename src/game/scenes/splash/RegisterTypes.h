/*
 * Declares the function that registers the start-up scene's component types.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterSplashTypes(TypeRegistry& types);

}  // namespace ringlets
