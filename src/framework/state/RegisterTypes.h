/*
 * Declares the registration call, for which a forward-declared `TypeRegistry` is enough.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterStateMachineTypes(TypeRegistry& types);

}  // namespace ringlets
