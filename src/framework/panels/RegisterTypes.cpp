/*
 * Enters the panel types in the registry: first the manager with its data assets and canvas
 * scaler, then the panels themselves, the obscure panel and the scrollable list.
 */
#include "framework/panels/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/panels/ObscurePanel.h"
#include "framework/panels/PanelKidsControl.h"
#include "framework/panels/PanelPause.h"
#include "framework/panels/PanelsCanvasScaler.h"
#include "framework/panels/ScrollableList.h"
#include "framework/panels/UIManager.h"

namespace ringlets {

void RegisterPanelTypes(TypeRegistry& types) {
    types.Add<UIManager, Data_UIManager, PanelType, PanelsCanvasScaler>();
    types.Add<PanelBase, PanelKidsControl, PanelPause, ObscurePanel, ScrollableList>();
}

}  // namespace ringlets
