/*
 * Hands the camera, movement and particle emitter components to the type registry that the caller
 * passes in, in two Add calls.
 */
#include "framework/movement/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/movement/CameraControls.h"
#include "framework/movement/EmitterController.h"
#include "framework/movement/Movements.h"

namespace ringlets {

void RegisterMovementTypes(TypeRegistry& types) {
    types.Add<CameraPrincipale, CameraShake, CameraSizeController>();
    types.Add<CircularMovement, LinearMovement, LockChildRotation, EmitterController>();
}

}  // namespace ringlets
