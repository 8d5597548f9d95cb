/*
 * Declares the function that adds the help components to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterHelpTypes(TypeRegistry& types);

}  // namespace ringlets
