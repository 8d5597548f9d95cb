/*
 * Declares the function that registers the settings scene's component types.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterSettingsTypes(TypeRegistry& types);

}  // namespace ringlets
