/*
 * Declares the call that enters the overlay's types in a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterOverlayTypes(TypeRegistry& types);

}  // namespace ringlets
