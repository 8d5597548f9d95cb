#include "engine/animation/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator>();
}

}  // namespace ringlets
