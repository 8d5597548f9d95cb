/*
 * Hands the hair components to a type registry as template arguments, in three calls; a new
 * component class has to join one of these lists to be registered here.
 */
#include "game/hair/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/hair/HairDrag.h"
#include "game/hair/HairGlitterEffect.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairHelpers.h"
#include "game/hair/HairObject.h"
#include "game/hair/JSONHair.h"
#include "game/hair/LockRenderer.h"
#include "game/hair/ManualEmitter.h"
#include "game/hair/Scalp.h"
#include "game/hair/TextureSwapper.h"

namespace ringlets {

void RegisterHairTypes(TypeRegistry& types) {
    types.Add<HairHead, HairHeadAnimal, HairTextureHandler, Scalp>();
    types.Add<HairObject, HairDrag, CustomLineRenderer, HairGlitterEffect, JSONHair, LockRenderer,
              ManualEmitter>();
    types.Add<HairStyleSaver, ResizingCollider, MantainPosition, TextureSwapper>();
}

}  // namespace ringlets
