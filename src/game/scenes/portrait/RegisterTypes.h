/*
 * Declares the portrait's registration, needing only a forward-declared registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterPortraitTypes(TypeRegistry& types);

}  // namespace ringlets
