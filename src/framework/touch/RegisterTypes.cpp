/*
 * Adds the touch components to the registry it is given; a new component has to join the template
 * list to be registered with them.
 */
#include "framework/touch/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/touch/InputManager.h"
#include "framework/touch/SwipeObject2D.h"
#include "framework/touch/SwipePinchHandler.h"
#include "framework/touch/TouchTransform.h"

namespace ringlets {

void RegisterTouchTypes(TypeRegistry& types) {
    types
        .Add<TouchObject2D, SwipeObject2D, TouchGrabber, CounterSwallow, SwipePinchHandler, TouchTransform>();
}

}  // namespace ringlets
