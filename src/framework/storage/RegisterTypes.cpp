/*
 * Adds the storage part's one component, the JSON diagnostic, to the registry.
 */
#include "framework/storage/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/storage/CustomJSONTest.h"

namespace ringlets {

void RegisterStorageTypes(TypeRegistry& types) {
    types.Add<CustomJSONTest>();
}

}  // namespace ringlets
