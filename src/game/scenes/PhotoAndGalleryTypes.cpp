/*
 * Adds the components of the photo, gallery and portrait scenes to the registry it is given, in
 * one call for each of the three groups.
 */
#include "game/scenes/PhotoAndGalleryTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/scenes/gallery/ControllerGalleryScene.h"
#include "game/scenes/gallery/RopeController.h"
#include "game/scenes/gallery/RopeDrawer.h"
#include "game/scenes/photo/ControllerPhotoScene.h"
#include "game/scenes/photo/PhotoWidgets.h"
#include "game/scenes/photo/Polaroid.h"
#include "game/scenes/portrait/BigPictureHandler.h"
#include "game/scenes/portrait/ControllerEndScene.h"
#include "game/scenes/portrait/PortraitProgress.h"

namespace ringlets {

void RegisterPhotoAndGalleryTypes(TypeRegistry& types) {
    // A name in these lists must be declared by one of the headers above, so a new component needs
    // its include as well as its entry.
    types.Add<ControllerPhotoScene, ControllerSkeletonGrandma, RenderTextureHandler, PolaroidManager,
              PolaroidButton, ButtonPose, ControllerButtonChangePose, ChangeBackground,
              PhotoLocalizedTextHandler, TablePositioningHandler>();
    types.Add<ControllerGalleryScene, CharacterFileGalleryLoader, SingleGalleryElement, RateHandler,
              RopeScroller, RopeController, RopeDrawer, RopesPositioningHandler>();
    types.Add<PortraitHandler, CheckCorrectCharacter, BigPictureHandler, ControllerEndScene,
              PortraitCharacterAppearOrder>();
}

}  // namespace ringlets
