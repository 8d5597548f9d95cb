/*
 * Runs a button as a small state machine in which one tap arms it and a second tap, made while it
 * is armed, sends the release event through `ButtonBase`. Each release starts a timer that puts an
 * armed button back to sleep.
 */
#include "framework/widgets/SafetyButton.h"

#include "engine/animation/Animator.h"

namespace ringlets {

namespace {

using State = SafetyButton::SafetyButtonStates;

constexpr float kArmedSeconds = 2;

}  // namespace

void SafetyButton::OnFirstFrame() {
    ButtonBase::OnFirstFrame();
    animator = GetComponent<Animator>();
    Enter(State::sleep);
}

void SafetyButton::ButtonPressed() {
    if (internalState == State::SecondTouch || internalState == State::Hide)
        return ButtonBase::ButtonPressed();
    PlaySound(AudioPressed);
    Enter(internalState == State::FirstTouch ? State::SecondTouch : State::FirstTouch);
}

void SafetyButton::ButtonReleased() {
    if (internalState == State::FirstTouch) {
        PlaySound(AudioReleased);
        DisarmLater();
    } else if (internalState == State::SecondTouch) {
        // Set without `Enter`, so the animator keeps the second touch's number while the button is
        // armed again.
        internalState = State::FirstTouch;
        DisarmLater();
        ButtonBase::ButtonReleased();
    }
}

void SafetyButton::Enter(SafetyButtonStates state) {
    internalState = state;
    if (animator) animator->SetInteger("buttonState", static_cast<int>(state));
}

void SafetyButton::DisarmLater() {
    After(kArmedSeconds, [this] {
        // A second press still held when the time runs out is in `SecondTouch`, so it is left
        // alone.
        if (internalState == State::FirstTouch) Enter(State::sleep);
    });
}

}  // namespace ringlets
