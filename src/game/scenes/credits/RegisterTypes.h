/*
 * Declares the one call that registers the credits scene's component types.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterCreditsTypes(TypeRegistry& types);

}  // namespace ringlets
