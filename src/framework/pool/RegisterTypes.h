/*
 * Declares the pool registration, with `TypeRegistry` forward-declared to spare an include.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterPoolTypes(TypeRegistry& types);

}  // namespace ringlets
