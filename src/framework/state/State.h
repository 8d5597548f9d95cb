#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "framework/events/EventBase.h"

namespace ringlets {

class State;
class StateController;

/// Something that a state machine does.
class Action : public Asset {
public:
    virtual void Act(StateController& controller) = 0;
};

/// The condition of a transition.
class Decision : public Asset {
public:
    virtual bool Decide(StateController& controller) = 0;
};

/// A way out of a state. Its actions run after the next state's enter actions.
struct Transition {
    void Describe(Fields& fields);

    std::vector<Ref<Action>> actions;
    Ref<Decision> decision;
    Ref<State> nextState;
};

/// One state of a machine. Its decisions must exclude each other: two that hold block both.
class State : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    void OnEnterState(StateController& controller) const;
    void OnExitState(StateController& controller) const;
    void UpdateState(StateController& controller) const;
    void DoActions(StateController& controller) const;
    void CheckTransitions(StateController& controller) const;
    virtual void HandleEvent(StateController& controller, const EventBase& Event_type);

    /// It stays until the next event replaces it or a decision consumes it.
    const EventBase& LastEventReceived() const { return _lastEventReceived; }
    void SetLastEventReceived(const EventBase& event) { _lastEventReceived = event; }

private:
    std::vector<Ref<Action>> enterActions, exitActions, actions;
    std::vector<Transition> transitions;
    /// States of which it takes every transition too, so that common ways out are written once.
    std::vector<Ref<State>> leavesLike;
    EventBase _lastEventReceived;
};

}  // namespace ringlets
