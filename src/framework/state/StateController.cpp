/*
 * Drives the current state once a frame and again for each event it is notified of. The state
 * calls back into `TransitionToState` when it finds a way out, and the animator is then brought
 * into line by a trigger named like the last event.
 */
#include "framework/state/StateController.h"

#include "engine/animation/Animator.h"
#include "framework/sound/SoundPlayer.h"

namespace ringlets {

void StateController::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("_currentState", _currentState);
    fields("_animator", _animator);
}

void StateController::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    ResetEventNotifier();
    // The event lives in the state asset, so one left from earlier use could otherwise fire a
    // transition.
    _currentState->SetLastEventReceived(EventBase::evNone);
}

void StateController::OnUpdate() {
    const State& state = *_currentState;
    // The starting state is not reached by a transition, so its enter actions run here, once.
    if (std::exchange(init, false)) state.OnEnterState(*this);
    state.UpdateState(*this);
}

void StateController::NotifyEvent(const EventBase& Event_Type) {
    _lastEvent = Event_Type;
    _currentState->HandleEvent(*this, Event_Type);
}

void StateController::TransitionToState(const Ref<State>& nextState) {
    if (nextState == _currentState) return;
    _currentState->OnExitState(*this);
    // Switched between the two calls, so that enter actions already see the new state as current.
    _currentState = nextState;
    _currentState->OnEnterState(*this);
    AnimatorSynchronization();
}

void StateController::SetTimer(float sec) {
    _timerArmed = true;
    // After `SetTimer(5)` and, one second later, `SetTimer(10)`, the flag drops at second 5.
    After(sec, [this] { _timerArmed = false; });
}

void StateController::AnimatorSynchronization() {
    if (!_animator || _animator->StateName() == _currentState->Name() || _lastEvent == EventBase::evNone)
        return;
    _animator->SetTrigger(_lastEvent.Name());
    // Forgets the event once used, so that it cannot set a trigger at the next transition as well.
    ResetEventNotifier();
}

Ref<SoundPlayer> StateController::ClipPlayer() const {
    return GetComponent<SoundPlayer>();
}

Ref<Animator> StateController::AnimatorComponent() {
    // Caches the animator. `AnimatorSynchronization` reads the field directly and does nothing
    // while it is empty.
    if (!_animator) _animator = GetComponent<Animator>();
    return _animator;
}

}  // namespace ringlets
