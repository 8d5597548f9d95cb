/*
 * Declares the one call that adds the tools' types to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterToolTypes(TypeRegistry& types);

}  // namespace ringlets
