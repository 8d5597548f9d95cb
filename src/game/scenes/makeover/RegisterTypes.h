/*
 * Declares the one call that registers the makeover's component types.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterMakeoverTypes(TypeRegistry& types);

}  // namespace ringlets
