/*
 * Keeps a list of reset functions and runs them from last to first.
 */
#include "engine/core/AppState.h"

#include <vector>

namespace ringlets::detail {
namespace {

std::vector<StateReset>& Resets() {
    static std::vector<StateReset> resets;
    return resets;
}

}  // namespace

void RememberState(StateReset reset) {
    Resets().push_back(reset);
}

void ResetAllStates() {
    while (!Resets().empty()) {
        const StateReset reset = Resets().back();
        // Removed before it runs, since a destructor may make another state and so add to the
        // list.
        Resets().pop_back();
        reset();
    }
}

}  // namespace ringlets::detail
