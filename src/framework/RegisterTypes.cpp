/*
 * Gathers the registration functions of the framework's areas behind one call. Each area declares
 * its own function in the RegisterTypes.h of its folder, and all of them write into the same
 * registry, which the caller owns.
 */
#include "framework/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/lifecycle/RegisterTypes.h"
#include "framework/loading/RegisterTypes.h"
#include "framework/localization/RegisterTypes.h"
#include "framework/movement/RegisterTypes.h"
#include "framework/overlay/RegisterTypes.h"
#include "framework/panels/RegisterTypes.h"
#include "framework/pool/RegisterTypes.h"
#include "framework/remote/RegisterTypes.h"
#include "framework/scenes/RegisterTypes.h"
#include "framework/scroll/RegisterTypes.h"
#include "framework/sound/RegisterTypes.h"
#include "framework/state/RegisterTypes.h"
#include "framework/storage/RegisterTypes.h"
#include "framework/touch/RegisterTypes.h"
#include "framework/tween/RegisterTypes.h"
#include "framework/utility/RegisterTypes.h"
#include "framework/widgets/RegisterTypes.h"

namespace ringlets {

// Nothing passes between these calls except the registry itself. A new area needs both its include
// above and a call here; with the include alone the code still compiles, but the area's types are
// never registered through this function.
void RegisterFrameworkTypes(TypeRegistry& types) {
    RegisterLocalizationTypes(types);
    RegisterPanelTypes(types);
    RegisterWidgetTypes(types);
    RegisterScrollTypes(types);
    RegisterOverlayTypes(types);
    RegisterRemoteTypes(types);
    RegisterPoolTypes(types);
    RegisterUtilityTypes(types);
    RegisterLoadingTypes(types);
    RegisterTweenTypes(types);
    RegisterLifecycleTypes(types);
    RegisterSceneChangeTypes(types);
    RegisterStorageTypes(types);
    RegisterStateMachineTypes(types);
    RegisterTouchTypes(types);
    RegisterMovementTypes(types);
    RegisterSoundPlayerTypes(types);
}

}  // namespace ringlets
