#include "framework/widgets/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/widgets/ButtonPause.h"
#include "framework/widgets/SafetyButton.h"
#include "framework/widgets/ToggleBase.h"
#include "framework/widgets/UIAnimation.h"

namespace ringlets {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<UIAnimation, ButtonBase, ButtonPause, SafetyButton, ToggleBase, ToggleEffects, ToggleMusic>();
}

}  // namespace ringlets
