#pragma once

#include "framework/events/IListener.h"
#include "framework/touch/TouchObject2D.h"

namespace ringlets {

struct Sprite;

/// A prop that posts its event when a finger that came down on it lifts, wherever that is.
class ButtonConfig : public TouchObject2D {
public:
    void Describe(Fields& fields) override;
    void TouchEnded(const MyTouch& t) override;

private:
    EventBase EventToSent;
};

/// A switch that starts in the state of its preference. Storing the new state is its listener's work.
class ButtonOnOff final : public ButtonConfig, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void TouchEnded(const MyTouch& t) override;
    /// The game has been reset.
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override {
        SetState(true);
    }

    void SetState(bool isOn);
    bool getState() const { return IsOn; }

private:
    void updateView();

    std::shared_ptr<Sprite> ButtonOn, ButtonOff;
    std::string MyPref;
    bool IsOn = true;
};

/// A lamp whose first two children are its light.
class LampOnOff final : public ButtonConfig {
public:
    void TouchEnded(const MyTouch& t) override;

private:
    bool isOn = false;
};

}  // namespace ringlets
