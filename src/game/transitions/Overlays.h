#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace ringlets {

/// Takes an overlay out of the foreground canvas and puts it before the transition camera, at the scale it
/// was made with. It still outlives the scene.
void DetachFromCanvas(SceneObject& overlay, const Camera& camera);

/// The point `distance` units beyond the camera's near plane.
Vec3 InFrontOf(const Camera& camera, float distance);

/// Eases an object from one world position to another, and ends in the frame after it has arrived.
Routine SmoothMove(Ref<SceneObject> object, Vec3 from, Vec3 to, float duration);

}  // namespace ringlets
