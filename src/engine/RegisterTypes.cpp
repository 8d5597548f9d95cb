#include "engine/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterEngineTypes(TypeRegistry& types) {
    // One line a folder.
}

}  // namespace ringlets
