/*
 * Adds the photo scene's components to a `TypeRegistry` in one call. A new component of this scene
 * belongs in the same list, with its header included above.
 */
#include "game/scenes/photo/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/photo/ControllerPhotoScene.h"
#include "game/scenes/photo/PhotoWidgets.h"
#include "game/scenes/photo/Polaroid.h"

namespace ringlets {

void RegisterPhotoTypes(TypeRegistry& types) {
    types.Add<ControllerPhotoScene, ControllerSkeletonGrandma, RenderTextureHandler, PolaroidManager,
              PolaroidButton, ButtonPose, ControllerButtonChangePose, ChangeBackground,
              PhotoLocalizedTextHandler, TablePositioningHandler>();
}

}  // namespace ringlets
