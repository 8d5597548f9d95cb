/*
 * Declares the registration call; the forward declaration spares includers the registry's header.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterLifecycleTypes(TypeRegistry& types);

}  // namespace ringlets
