#include "framework/utility/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/utility/FPSDisplay.h"
#include "framework/utility/ScreenFitting.h"
#include "framework/utility/VisionChecker.h"

namespace ringlets {

void RegisterUtilityTypes(TypeRegistry& types) {
    types.Add<PositionByScreenSize, ViewportPositioning, ScaleByScreenSize, FPSDisplay, VisionChecker>();
}

}  // namespace ringlets
