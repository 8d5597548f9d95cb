/*
 * Adds the camera and the two renderer components to the registry that the caller passes in.
 */
#include "engine/render/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace ringlets {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, MeshRenderer, SpriteRenderer>();
}

}  // namespace ringlets
