/*
 * Declares the one call that adds the loading types to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterLoadingTypes(TypeRegistry& types);

}  // namespace ringlets
