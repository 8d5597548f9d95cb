/*
 * Declares the storage registration call, which needs `TypeRegistry` by reference only.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterStorageTypes(TypeRegistry& types);

}  // namespace ringlets
