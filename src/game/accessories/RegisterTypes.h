/*
 * Declares the one call that registers the accessory types.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterAccessoryTypes(TypeRegistry& types);

}  // namespace ringlets
