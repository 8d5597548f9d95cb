/*
 * Turns calls on the character into actions for the mood machine. Act gets the character from the
 * controller that runs the action and passes it to ActOn, which CharacterCall fills with one
 * member call fixed at compile time. Most of the actions are therefore only a class name bound to
 * a method, while the gaze lock carries a setting of its own.
 */
#pragma once

#include "game/character/mood/CharacterStateController.h"

namespace ringlets {

/// An action of the mood machine, done to its character.
class CharacterAction : public Action {
public:
    // The cast to a reference throws std::bad_cast under any controller other than
    // CharacterStateController. Character must also be set by then, which BeginMakeover does
    // before it first updates the machine.
    void Act(StateController& controller) final {
        ActOn(*dynamic_cast<CharacterStateController&>(controller).Character);
    }

private:
    virtual void ActOn(CharacterController& character) = 0;
};

/// An action that is one call on the character.
template <auto operation, auto... arguments>
class CharacterCall : public CharacterAction {
    void ActOn(CharacterController& character) override { (character.*operation)(arguments...); }
};

// Binds the mood as a template argument too: ActionSatisfied calls
// SetDelayedAnimation(TemporizedAnimations::SATISFIED) and needs no field for it.
template <TemporizedAnimations mood>
using DelayedMood = CharacterCall<&CharacterController::SetDelayedAnimation, mood>;

class ActionAfterBolt final : public CharacterCall<&CharacterController::SetAfterBoltReaction> {};
class ActionBolt final : public CharacterCall<&CharacterController::SetBoltOnMe> {};
class ActionCannon final : public CharacterCall<&CharacterController::SetCannonReaction> {};
class ActionGlitter final : public CharacterCall<&CharacterController::SetGlitterReaction> {};
class ActionIdle final : public CharacterCall<&CharacterController::SetIdleAnimation> {};
class ActionJump final : public CharacterCall<&CharacterController::SetJumpAnimation> {};
class ActionSleep final : public CharacterCall<&CharacterController::SetSleepAnimation> {};
class ActionSpecific final : public CharacterCall<&CharacterController::SetSpecificAnimation> {};
class ActionStopBoltSound final : public CharacterCall<&CharacterController::AudioBoltStop> {};
class ActionWakeup final : public CharacterCall<&CharacterController::SetWakeUpAnimation> {};
class ActionDisappointed final : public DelayedMood<TemporizedAnimations::DISAPPOINT> {};
class ActionOccasional final : public DelayedMood<TemporizedAnimations::OCCASIONAL> {};
class ActionSatisfied final : public DelayedMood<TemporizedAnimations::SATISFIED> {};

/// Locks or frees the gaze.
class ActionLockConstraints final : public CharacterAction {
public:
    void Describe(Fields& fields) override { fields("Lock", Lock); }

private:
    void ActOn(CharacterController& character) override { character.LockConstraints(Lock); }

    bool Lock = false;
};

}  // namespace ringlets
