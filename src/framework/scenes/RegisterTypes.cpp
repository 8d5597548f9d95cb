#include "framework/scenes/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/scenes/BackToPreviousScene.h"
#include "framework/scenes/TransitionHandler.h"
#include "framework/scenes/TransitionsContainer.h"

namespace ringlets {

void RegisterSceneChangeTypes(TypeRegistry& types) {
    types.Add<BackToPreviousScene, BackToPreviousSceneWithFlush, TransitionHandler>();
    types.Add<SceneTransitionData, TransitionsContainer>();
}

}  // namespace ringlets
