#include "promo/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterPromoTypes(TypeRegistry& types) {
    // One line a folder.
}

}  // namespace ringlets
