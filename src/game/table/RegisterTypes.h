/*
 * Declares the one call that adds the table's types to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterTableTypes(TypeRegistry& types);

}  // namespace ringlets
