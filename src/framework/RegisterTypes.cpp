#include "framework/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterFrameworkTypes(TypeRegistry& types) {
    // One line a folder.
}

}  // namespace ringlets
