/*
 * Adds the page controller and both configuration classes to the given type registry in one call.
 */
#include "framework/lifecycle/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/lifecycle/BasePageController.h"
#include "framework/lifecycle/ConfigFramework.h"

namespace ringlets {

void RegisterLifecycleTypes(TypeRegistry& types) {
    types.Add<BasePageController, Data_InitManager, ConfigFramework>();
}

}  // namespace ringlets
