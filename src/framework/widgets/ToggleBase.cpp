/*
 * Gives a toggle its sprites and sound on creation, then flips its state at each `Toggled` call
 * and raises the signal for the new state. The state starts as off, so the first call raises
 * `OnToggleOn`.
 */
#include "framework/widgets/ToggleBase.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Sprite.h"

namespace ringlets {

void ToggleBase::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ToggleOn", ToggleOn);
    fields("ToggleOff", ToggleOff);
    fields("ToggleSound", ToggleSound);
    fields.Method("Toggled", this, &ToggleBase::Toggled);
}

void ToggleBase::OnCreate() {
    OrluxBehaviour::OnCreate();
    // Each asset falls back to its default separately, and the authored fields stay as they were.
    EffectiveToggleSound = ToggleSound ? ToggleSound : LoadAudioClip(DEFAULT_TOGGLE_SOUND);
    EffectiveToggleOn = ToggleOn ? ToggleOn : Sprite::Load(DEFAULT_TOGGLE_ON);
    EffectiveToggleOff = ToggleOff ? ToggleOff : Sprite::Load(DEFAULT_TOGGLE_OFF);
    animator = GetComponent<Animator>();
    Owner().GetOrAddComponent<AudioSource>()->SetClip(EffectiveToggleSound);
}

void ToggleBase::Toggled() {
    // Flipped first, so the animator and the listeners meet the new state.
    ToggleState = !ToggleState;
    if (animator) animator->SetBool("ToggleOn", ToggleState);
    (ToggleState ? OnToggleOn : OnToggleOff).Raise();
}

}  // namespace ringlets
