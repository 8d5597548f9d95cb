/*
 * Chooses whether the panels' canvas is matched to the screen's width or height.
 */
#include "framework/panels/PanelsCanvasScaler.h"

#include "framework/panels/UIManager.h"

namespace ringlets {

void PanelsCanvasScaler::Describe(Fields& fields) {
    CanvasScaler::Describe(fields);
    fields("widthMatch", widthMatch);
    fields("heightMatch", heightMatch);
}

void PanelsCanvasScaler::OnFirstFrame() {
    // Read once; a later change to the data is not followed.
    orientation = UIManager::Instance()->UIData->defaultOrientation;
}

float PanelsCanvasScaler::GetMatch() const {
    using enum Data_UIManager::DeviceOrientation;
    // Only the mixed orientation looks at the screen's shape; the other two give a fixed choice.
    const bool followsWidth =
        orientation == PortraitAndLandscape ? IsScreenNarrower() : orientation == PortraitOnly;
    return followsWidth ? widthMatch : heightMatch;
}

}  // namespace ringlets
