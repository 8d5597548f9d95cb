/*
 * Declares the function that adds the scroll components to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterScrollTypes(TypeRegistry& types);

}  // namespace ringlets
