/*
 * Declares the call that enters the panel types in a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterPanelTypes(TypeRegistry& types);

}  // namespace ringlets
