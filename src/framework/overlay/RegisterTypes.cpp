/*
 * Enters the overlay's manager, its log page, badges and controls in the type registry, all in one
 * call.
 */
#include "framework/overlay/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/overlay/OLogManager.h"
#include "framework/overlay/OPLogView.h"

namespace ringlets {

void RegisterOverlayTypes(TypeRegistry& types) {
    types.Add<OLogManager, OPLogView, OLogBadges, OLogUIButton, OLogUISeparator, OLogUISlider, OLogUIStepper,
              OLogUIToggler, OLogUILabel, OLogUIDropdown>();
}

}  // namespace ringlets
