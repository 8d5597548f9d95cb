/*
 * Declares the one function that adds the character types to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterCharacterTypes(TypeRegistry& types);

}  // namespace ringlets
