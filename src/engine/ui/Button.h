#pragma once

#include <vector>

#include "engine/scene/MethodCall.h"
#include "engine/ui/Selectable.h"

namespace ringlets {

/// A control that is clicked.
class Button final : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> Clicked;

private:
    std::vector<MethodCall> onClick;
};

/// A control that a click switches on and off.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    Signal<bool> ValueChanged;

private:
    bool isOn = false;
    Ref<Graphic> checkmark;  // shown while it is on
};

}  // namespace ringlets
