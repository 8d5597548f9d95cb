/*
 * Adds the widget classes of this folder to a type registry in one call. Some have no header of
 * their own here: the grid adapter and `DisableOnIPad` come with `ARAssetSelector.h`, the two
 * special toggles with `ToggleBase.h`, and `ButtonBase` through the buttons derived from it. A
 * base class that is itself used as a widget is listed beside its subclasses.
 */
#include "framework/widgets/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/widgets/ARAssetSelector.h"
#include "framework/widgets/ActualSizeFitter.h"
#include "framework/widgets/AutoSizeText_Area.h"
#include "framework/widgets/ButtonPause.h"
#include "framework/widgets/SafeAreaScaler.h"
#include "framework/widgets/SafetyButton.h"
#include "framework/widgets/TextSizer.h"
#include "framework/widgets/ToggleBase.h"
#include "framework/widgets/UIAnimation.h"
#include "framework/widgets/UICanvasScaler.h"
#include "framework/widgets/UIRoundedCorners.h"
#include "framework/widgets/VersionNumberLocalized.h"
#include "framework/widgets/WhiteScreenTransition.h"

namespace ringlets {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<UIAnimation, ButtonBase, ButtonPause, SafetyButton, ToggleBase, ToggleEffects, ToggleMusic>();
    types.Add<SafeAreaScaler, UICanvasScaler, ActualSizeFitter, AutoSizeText_Area, TextSizer,
              UIRoundedCorners>();
    types.Add<VersionNumberLocalized, WhiteScreenTransition, ARAssetSelector, GridResolutionAdapter,
              DisableOnIPad>();
}

}  // namespace ringlets
