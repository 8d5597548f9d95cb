/*
 * Enters the tween code's asset type into a registry supplied by the caller.
 */
#include "framework/tween/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/tween/TweenAnimation.h"

namespace ringlets {

void RegisterTweenTypes(TypeRegistry& types) {
    types.Add<TweenAnimation>();
}

}  // namespace ringlets
