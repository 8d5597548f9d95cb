/*
 * Declares the tween registration, which takes the forward-declared registry by reference.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

}  // namespace ringlets
