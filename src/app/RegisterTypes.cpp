/*
 * Fills one registry with the types of each layer by calling the layers' own functions in turn,
 * and adds InitManager directly, as the app layer's one component here.
 */
#include "app/RegisterTypes.h"

#include "app/InitManager.h"
#include "engine/RegisterTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "painting/RegisterTypes.h"
#include "promo/RegisterTypes.h"
#include "services/RegisterTypes.h"

namespace ringlets {

void RegisterAllTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterFrameworkTypes(types);
    RegisterServicesTypes(types);
    RegisterPromoTypes(types);
    RegisterPaintingTypes(types);
    RegisterGameTypes(types);
    types.Add<InitManager>();
}

}  // namespace ringlets
