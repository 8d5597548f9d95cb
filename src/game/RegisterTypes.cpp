#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/common/EventGame.h"

namespace ringlets {

void RegisterGameTypes(TypeRegistry& types) {
    Enumeration::AddCatalogue(EventGame::Catalogue());
    // One line a folder.
}

}  // namespace ringlets
