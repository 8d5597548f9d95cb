/*
 * Declares the registration of the touch components, with `TypeRegistry` only forward-declared to
 * spare an include.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterTouchTypes(TypeRegistry& types);

}  // namespace ringlets
