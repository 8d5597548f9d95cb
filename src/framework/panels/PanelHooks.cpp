/*
 * Plays a panel's sounds and announces its coming and going. The show event is posted as the
 * entrance starts, the hide event only once the exit has ended. The deriving class must set
 * `source` before a hook with a clip runs.
 */
#include "framework/panels/PanelHooks.h"

#include "engine/audio/AudioSource.h"
#include "framework/events/IListener.h"

namespace ringlets {

void PanelHooks::DescribeSounds(Fields& fields) {
    fields("AudioIn", AudioIn);
    fields("AudioOut", AudioOut);
}

void PanelHooks::InAnimationStart() {
    PlaySound(AudioIn);
    OnInAnimationStarted.Raise();
    Post(EventBase::evShowPanel);
}

void PanelHooks::InAnimationEnd() {
    // Without an entrance clip, the source is not touched.
    if (AudioIn) source->Stop();
    OnInAnimationEnded.Raise();
}

void PanelHooks::OutAnimationStart() {
    PlaySound(AudioOut);
    OnOutAnimationStarted.Raise();
}

void PanelHooks::OutAnimationEnd() {
    if (AudioOut) source->Stop();
    OnOutAnimationEnded.Raise();
    Post(EventBase::evHidePanel);
}

void PanelHooks::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    source->SetClip(clip);
    source->Play();
}

}  // namespace ringlets
