#include "painting/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterPaintingTypes(TypeRegistry& types) {
    // One line a folder.
}

}  // namespace ringlets
