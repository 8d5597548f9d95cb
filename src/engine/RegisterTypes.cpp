#include "engine/RegisterTypes.h"

#include "engine/animation/RegisterTypes.h"
#include "engine/assets/TypeRegistry.h"

namespace ringlets {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
}

}  // namespace ringlets
