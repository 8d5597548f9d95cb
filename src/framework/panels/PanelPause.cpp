/*
 * Switches one animator bool and leaves the movement to the animator.
 */
#include "framework/panels/PanelPause.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace ringlets {

void PanelPause::Describe(Fields& fields) {
    DescribeSounds(fields);
    // The clips reach the hooks by these names, so the strings must match those used in the clips.
    fields.Method("InAnimationStart", this, &PanelPause::InAnimationStart);
    fields.Method("InAnimationEnd", this, &PanelPause::InAnimationEnd);
    fields.Method("OutAnimationStart", this, &PanelPause::OutAnimationStart);
    fields.Method("OutAnimationEnd", this, &PanelPause::OutAnimationEnd);
}

void PanelPause::OnCreate() {
    // The hooks play their clips through this source.
    source = Owner().GetOrAddComponent<AudioSource>();
    animator = Owner().GetComponent<Animator>();
}

void PanelPause::Show(bool animate) {
    animator->SetBool("PanelIn", true);
}
void PanelPause::Hide() {
    animator->SetBool("PanelIn", false);
}

}  // namespace ringlets
