/*
 * Drives a component's life cycle from a few flags. `RefreshLiveness` compares the wanted state
 * with the current one and runs a hook only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/scene/World.h"

namespace ringlets {

void Component::SetEnabled(bool enabled) {
    isSwitchedOn = enabled;
    RefreshLiveness();
}

bool Component::IsBeingDestroyed() const {
    return isDoomed || Owner().IsBeingDestroyed();
}

RoutineHandle Component::Start(Routine routine) {
    if (!Owner().ActiveInHierarchy() || isRetired) return {};
    // This is set before the start because the routine runs at once and may itself call
    // `StopAllRoutines`.
    hasRoutines = true;
    return std::move(routine).StartFor(this);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) AppState<detail::Scheduler>().StopRoutinesOf(this);
}

void Component::RunHook(void (Component::*hook)(), const char* hookName) {
    Guarded(typeid(*this), hookName, [&] { (this->*hook)(); });
}

void Component::CreateIfDue() {
    if (wasCreated || isRetired || !Owner().ActiveInHierarchy()) return;
    // Set before the hook, so a nested call cannot create twice.
    wasCreated = true;
    RunHook(&Component::OnCreate, "OnCreate");
}

void Component::RefreshLiveness() {
    const bool isActive = Owner().ActiveInHierarchy() && !isRetired;
    // Switching off the component alone does not stop its routines, as `isActive` leaves
    // `isSwitchedOn` out.
    if (!isActive) StopAllRoutines();
    const bool shouldLive = isActive && isSwitchedOn && wasCreated;
    if (std::exchange(isLiveNow, shouldLive) == shouldLive) return;

    if (!shouldLive) return RunHook(&Component::OnDisable, "OnDisable");
    if (!hadFirstFrame) TheWorld().AwaitFirstFrame(*this);
    RunHook(&Component::OnEnable, "OnEnable");
}

void Component::Retire() {
    if (std::exchange(isRetired, true)) return;
    // With `isRetired` set the component can no longer be live, so a live one gets `OnDisable`
    // before `OnDestroy`.
    RefreshLiveness();
    if (wasCreated) RunHook(&Component::OnDestroy, "OnDestroy");
}

}  // namespace ringlets
