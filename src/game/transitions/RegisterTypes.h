/*
 * Declares the call that adds the transition components to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterTransitionTypes(TypeRegistry& types);

}  // namespace ringlets
