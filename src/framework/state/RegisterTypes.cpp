/*
 * Adds the state machine's types to the registry it is given, first the components and then the
 * assets.
 */
#include "framework/state/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/state/StockSteps.h"

namespace ringlets {

void RegisterStateMachineTypes(TypeRegistry& types) {
    types.Add<StateController, AnimatorEventRelay>();
    types.Add<State, CustomEnum, actoinSetTimer, PlaySound, TimerDetection, EventDetection>();
}

}  // namespace ringlets
