#include "services/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterServicesTypes(TypeRegistry& types) {
    // One line a folder.
}

}  // namespace ringlets
