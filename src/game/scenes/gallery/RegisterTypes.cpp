/*
 * Registers the gallery's components in one call: the controller, the loader, the photos, the
 * review prompt and the classes that move, draw and position the ropes.
 */
#include "game/scenes/gallery/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/gallery/ControllerGalleryScene.h"
#include "game/scenes/gallery/RopeController.h"
#include "game/scenes/gallery/RopeDrawer.h"

namespace ringlets {

void RegisterGalleryTypes(TypeRegistry& types) {
    types.Add<ControllerGalleryScene, CharacterFileGalleryLoader, SingleGalleryElement, RateHandler,
              RopeScroller, RopeController, RopeDrawer, RopesPositioningHandler>();
}

}  // namespace ringlets
