#include "framework/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/localization/RegisterTypes.h"
#include "framework/panels/RegisterTypes.h"
#include "framework/widgets/RegisterTypes.h"

namespace ringlets {

void RegisterFrameworkTypes(TypeRegistry& types) {
    RegisterLocalizationTypes(types);
    RegisterPanelTypes(types);
    RegisterWidgetTypes(types);
}

}  // namespace ringlets
