#pragma once

#include "framework/sound/SoundPlayer.h"
#include "framework/state/StateController.h"

namespace ringlets {

/// A token whose text is its asset's name.
class CustomEnum final : public Asset {};

/// Starts the controller's timer.
class actoinSetTimer final : public Action {
public:
    void Describe(Fields& fields) override { fields("timer", timer); }
    void Act(StateController& controller) override { controller.SetTimer(timer); }

private:
    float timer = 0;  // seconds
};

/// Plays a clip on the controller's sound player.
class PlaySound final : public Action {
public:
    void Describe(Fields& fields) override { fields("clip", clip); }
    void Act(StateController& controller) override { controller.ClipPlayer()->PlayClip(clip); }

private:
    std::shared_ptr<AudioClip> clip;
};

/// Holds whenever no timer runs, so its state arms one on entry.
class TimerDetection final : public Decision {
public:
    bool Decide(StateController& controller) override { return !controller.TimerArmed(); }
};

/// Holds when the state's last event is named like `Trigger`, and consumes that event.
class EventDetection final : public Decision {
public:
    void Describe(Fields& fields) override { fields("Trigger", Trigger); }

    bool Decide(StateController& controller) override {
        State& state = *controller.CurrentState();
        if (state.LastEventReceived().Name() != Trigger->Name()) return false;
        state.SetLastEventReceived(EventBase::evNone);
        return true;
    }

private:
    Ref<CustomEnum> Trigger;
};

}  // namespace ringlets
