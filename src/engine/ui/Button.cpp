/*
 * Turns pointer clicks into effects on two controls: one invokes its stored calls and then raises
 * its signal, the other flips a flag and reports the new value.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace ringlets {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    for (const MethodCall& call : onClick) call.Invoke();
    Clicked.Raise();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn);
    fields("checkmark", checkmark);
}

void Toggle::OnLateUpdate() {
    Selectable::OnLateUpdate();
    if (checkmark) checkmark->SetEnabled(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable()) SetOn(!isOn);
}

void Toggle::SetOn(bool on) {
    // The value is stored before the signal goes out, so handlers reading `IsOn` see the new one.
    if (std::exchange(isOn, on) != on) ValueChanged.Raise(on);
}

}  // namespace ringlets
