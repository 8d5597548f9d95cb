/*
 * Adds the pooling components to the type registry; the pools themselves are application state,
 * not components.
 */
#include "framework/pool/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ObjectPoolWithSubType.h"

namespace ringlets {

void RegisterPoolTypes(TypeRegistry& types) {
    types.Add<PoolCreator, PoolableByType, PoolWithSubTypeCreator>();
}

}  // namespace ringlets
