/*
 * Declares the call that adds the character save types to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterCharacterSaveTypes(TypeRegistry& types);

}  // namespace ringlets
