/*
 * Registers the engine's own types: AudioSource directly, and the rest through the functions of
 * animation, physics, rendering and UI, which all fill the same registry.
 */
#include "engine/RegisterTypes.h"

#include "engine/animation/RegisterTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/render/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"

namespace ringlets {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
    RegisterAnimationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

}  // namespace ringlets
