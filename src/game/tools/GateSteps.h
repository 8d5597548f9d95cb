#pragma once

#include "framework/touch/InputBridge.h"
#include "framework/touch/InputManager.h"
#include "game/tools/UserStateController.h"

namespace ringlets {

/// Holds while the dispatcher tracks exactly that many fingers.
class CheckForTouches final : public Decision {
public:
    void Describe(Fields& fields) override { fields("NumberToCheck", NumberToCheck); }
    bool Decide(StateController&) override {
        return InputManager::Instance()->GetNumberOfTouches() == NumberToCheck;
    }

private:
    int NumberToCheck = 0;
};

/// Holds while the screen reports exactly that many fingers.
class CheckInputTouches final : public Decision {
public:
    void Describe(Fields& fields) override { fields("Number", Number); }
    bool Decide(StateController&) override { return InputBridge::Touch().TouchesCount() == Number; }

private:
    int Number = 0;
};

/// Announces that a special effect has the stage.
class ActionStartSpecial final : public Action {
public:
    void Act(StateController& controller) override {
        dynamic_cast<UserStateController&>(controller).StartSpecialState();
    }
};

/// Announces that the special effect is over.
class ActionEndSpecial final : public Action {
public:
    void Act(StateController& controller) override {
        dynamic_cast<UserStateController&>(controller).EndSpecialState();
    }
};

/// Marks the entry into the gate's resting state, where there is nothing to do.
class ActionStartNoTouches final : public Action {
public:
    void Act(StateController&) override {}
};

}  // namespace ringlets
