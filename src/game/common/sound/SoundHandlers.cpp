/*
 * Builds one sound instance for each handler from its event on the first frame, then lets the
 * subclasses play it, repeat it after a delay or steer it by a parameter. Their play and stop
 * calls share that single eventInstance, whose pitch comes from a VoicePitch found from the owner
 * upwards.
 */
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void BaseAudioHandler::Describe(Fields& fields) {
    fields("soundEvent", soundEvent);
    fields.Method("PlaySound", this, &BaseAudioHandler::PlaySound);
    fields.Method("StopSound", this, &BaseAudioHandler::StopSound);
}

void BaseAudioHandler::OnFirstFrame() {
    eventInstance = SoundInstance{soundEvent};
    if (const auto voice = Owner().GetComponentInParent<VoicePitch>()) eventInstance.SetPitch(voice->pitch);
}

void SingleSoundHandler::PlaySound() {
    eventInstance.Start();
    RefMultipleSound = {};
}

void SingleSoundHandler::StopSound() {
    eventInstance.Stop();
    StopMultipleSounds();
}

void SingleSoundHandler::ReproduceMultipleSounds(float minDelay, float maxDelay) {
    if (RefMultipleSound) return;
    // PlaySound clears RefMultipleSound, so it has to run before the new handle is stored; the
    // other way round StopMultipleSounds could no longer cancel the repeat.
    PlaySound();
    RefMultipleSound = Start(DelayMethod(RandomRange(minDelay, maxDelay)));
}

Routine SingleSoundHandler::DelayMethod(float time) {
    co_await Seconds(time);
    PlaySound();
}

void ParamSoundHandler::Describe(Fields& fields) {
    BaseAudioHandler::Describe(fields);
    fields("ParamName", ParamName);
    fields.Method("StopSoundWithFade", this, &ParamSoundHandler::StopSoundWithFade);
}

void StartStopSoundHandler::Describe(Fields& fields) {
    BaseAudioHandler::Describe(fields);
    fields("ParamValue_Start", ParamValue_Start);
    fields("ParamValue_Stop", ParamValue_Stop);
    fields("ParamName", ParamName);
    fields.Method("StopImmediate", this, &StartStopSoundHandler::StopImmediate);
    fields.Method("SetValueStart", this, &StartStopSoundHandler::SetValueStart);
    fields.Method("SetValueStop", this, &StartStopSoundHandler::SetValueStop);
}

void StartStopSoundHandler::PlaySound() {
    // StopSound leaves the parameter at ParamValue_Stop, so the start value is put back before the
    // loop begins again.
    SetValueStart();
    eventInstance.Start();
}

}  // namespace ringlets
