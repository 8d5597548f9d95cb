#pragma once

#include "framework/widgets/ButtonBase.h"

namespace ringlets {

class Animator;

/// A button that needs two taps: the first only arms it for a while.
class SafetyButton final : public ButtonBase {
public:
    /// The animator's integer "buttonState" gets these numbers.
    enum class SafetyButtonStates { sleep = 1, FirstTouch, SecondTouch, Hide };

    void OnFirstFrame() override;
    void ButtonPressed() override;
    void ButtonReleased() override;

private:
    void Enter(SafetyButtonStates state);
    void DisarmLater();

    SafetyButtonStates internalState = SafetyButtonStates::sleep;
    Ref<Animator> animator;
};

}  // namespace ringlets
