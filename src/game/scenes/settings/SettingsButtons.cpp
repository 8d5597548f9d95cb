/*
 * Turns touches on the settings props into events. ButtonConfig posts the event it was given, and
 * the two switches change their own look first and then hand the touch on to it. They store
 * nothing: whoever listens to the event does the work.
 */
#include "game/scenes/settings/SettingsButtons.h"

#include "engine/platform/Preferences.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteRenderer.h"

namespace ringlets {

void ButtonConfig::Describe(Fields& fields) {
    TouchObject2D::Describe(fields);
    fields("EventToSent", EventToSent);
}

void ButtonConfig::TouchEnded(const MyTouch& t) {
    TouchObject2D::TouchEnded(t);
    Post(EventToSent);
}

void ButtonOnOff::Describe(Fields& fields) {
    ButtonConfig::Describe(fields);
    fields("ButtonOn", ButtonOn);
    fields("ButtonOff", ButtonOff);
    fields("MyPref", MyPref);
}

void ButtonOnOff::OnFirstFrame() {
    ButtonConfig::OnFirstFrame();
    // A missing preference counts as on, the same default that the settings controller uses when
    // it flips the switch.
    SetState(ThePreferences().GetInt(MyPref, 1) != 0);
}

void ButtonOnOff::Register() {
    ButtonConfig::Register();
    Listen(EventBase::evResetButtonsMusic);
}

void ButtonOnOff::TouchEnded(const MyTouch& t) {
    // Switched before the event is posted, so a listener that asks getState gets the new state.
    SetState(!IsOn);
    ButtonConfig::TouchEnded(t);
}

void ButtonOnOff::SetState(bool isOn) {
    IsOn = isOn;
    updateView();
}

void ButtonOnOff::updateView() {
    GetComponent<SpriteRenderer>()->sprite = IsOn ? ButtonOn : ButtonOff;
}

void LampOnOff::TouchEnded(const MyTouch& t) {
    isOn = !isOn;
    // Both children must exist, as they are fetched by position.
    Owner().Child(0).SetActive(isOn);
    Owner().Child(1).SetActive(isOn);
    ButtonConfig::TouchEnded(t);
}

}  // namespace ringlets
