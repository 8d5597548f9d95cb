/*
 * Adds the transition components to the type registry in one call, together with ResizeVideo,
 * which shares a header with TransitionVideo.
 */
#include "game/transitions/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/transitions/TransitionMainGame.h"
#include "game/transitions/TransitionPhotoCamera.h"
#include "game/transitions/TransitionSingleImage.h"
#include "game/transitions/TransitionSipario.h"
#include "game/transitions/TransitionVideo.h"

namespace ringlets {

void RegisterTransitionTypes(TypeRegistry& types) {
    // A new transition component of this folder belongs in this list too.
    types.Add<TransitionMainGame, TransitionPhotoCamera, TransitionSingleImage, TransitionSipario,
              TransitionVideo, ResizeVideo>();
}

}  // namespace ringlets
