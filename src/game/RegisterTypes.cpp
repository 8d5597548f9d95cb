#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterGameTypes(TypeRegistry& types) {
    // One line a folder.
}

}  // namespace ringlets
