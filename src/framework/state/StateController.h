#pragma once

#include "framework/state/AnimationHandler.h"
#include "framework/state/State.h"
#include "framework/touch/ITouchable.h"

namespace ringlets {

class Animator;
class SoundPlayer;

/// Runs a state machine that is made of assets. It subscribes to nothing itself: a derived class
/// listens to the events that its machine needs.
class StateController : public OrluxBehaviour, public ITouchable, public IAnimationHandler, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    bool TouchBegan(const MyTouch&) override { return true; }
    void TouchMoved(const MyTouch&) override {}
    void TouchEnded(const MyTouch&) override {}
    void TouchCanceled(const MyTouch&) override {}

    void AnimationStart(std::string_view) override {}
    void AnimationComplete(std::string_view, int) override { NotifyEvent(EventBase::evEndAnimation); }
    void AnimationEvent(std::string_view, std::string_view) override {}
    void AnimationEnd(std::string_view) override {}

    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override {
        NotifyEvent(event);
    }
    /// Hands an event to the current state, which acts and decides at once.
    void NotifyEvent(const EventBase& Event_Type);
    void ResetEventNotifier() { _lastEvent = EventBase::evNone; }

    const Ref<State>& CurrentState() const { return _currentState; }
    void SetCurrentState(Ref<State> state) { _currentState = std::move(state); }
    /// Does nothing for the current state.
    void TransitionToState(const Ref<State>& nextState);

    /// Earlier timers go on, and the first to end disarms.
    void SetTimer(float sec);
    bool TimerArmed() const { return _timerArmed; }
    void SetTimerArmed(bool armed) { _timerArmed = armed; }

    /// Sets the trigger named like the last event, unless the animator is in the current state already.
    void AnimatorSynchronization();
    Ref<Animator> AnimatorComponent();
    Ref<SoundPlayer> ClipPlayer() const;

protected:
    Ref<State> _currentState;
    Ref<Animator> _animator;
    EventBase _lastEvent = EventBase::evNone;

private:
    bool _timerArmed = false;
    bool init = true;
};

}  // namespace ringlets
