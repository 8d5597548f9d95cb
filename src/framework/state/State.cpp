/*
 * Performs a state's actions and picks the way out of it. An update, whether from a frame or from
 * an event, runs the actions first and then asks the transitions' decisions; when exactly one
 * holds, the controller switches state. The controller comes in with each call, but the last event
 * is stored in the state itself, so controllers that share a state share that event too.
 */
#include "framework/state/State.h"

#include "framework/state/StateController.h"

namespace ringlets {

namespace {

void ActAll(const std::vector<Ref<Action>>& actions, StateController& controller) {
    for (const auto& action : actions) action->Act(controller);
}

}  // namespace

void Transition::Describe(Fields& fields) {
    fields("actions", actions);
    fields("decision", decision);
    fields("nextState", nextState);
}

void State::Describe(Fields& fields) {
    fields("enterActions", enterActions);
    fields("exitActions", exitActions);
    fields("actions", actions);
    fields("transitions", transitions);
    fields("leavesLike", leavesLike);
}

void State::OnLoaded() {
    for (const auto& other : leavesLike) {
        // Copies what the other state holds at this moment; transitions added there later do not
        // follow.
        transitions.insert(transitions.end(), other->transitions.begin(), other->transitions.end());
    }
}

void State::OnEnterState(StateController& controller) const {
    ActAll(enterActions, controller);
}

void State::OnExitState(StateController& controller) const {
    ActAll(exitActions, controller);
}

void State::UpdateState(StateController& controller) const {
    DoActions(controller);
    CheckTransitions(controller);
}

void State::DoActions(StateController& controller) const {
    ActAll(actions, controller);
}

void State::CheckTransitions(StateController& controller) const {
    const Transition* chosen = nullptr;
    for (const Transition& transition : transitions) {
        if (!transition.decision->Decide(controller)) continue;
        // A second decision that holds cancels the first: false, true, true takes no transition.
        // An event that a decision consumed on the way stays consumed.
        if (chosen) return;
        chosen = &transition;
    }
    if (!chosen) return;
    controller.TransitionToState(chosen->nextState);
    ActAll(chosen->actions, controller);
}

void State::HandleEvent(StateController& controller, const EventBase& Event_type) {
    // Stored before the update, because decisions such as `EventDetection` read it from the state.
    _lastEventReceived = Event_type;
    UpdateState(controller);
}

}  // namespace ringlets
