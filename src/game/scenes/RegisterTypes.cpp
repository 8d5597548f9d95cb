#include "game/scenes/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/BackNavigation.h"
#include "game/scenes/BaseSceneController.h"

namespace ringlets {

void RegisterGameSceneTypes(TypeRegistry& types) {
    types.Add<BaseSceneController, AndroidBackButtonHandler, BackToPreviousSceneWithoutStack>();
}

}  // namespace ringlets
