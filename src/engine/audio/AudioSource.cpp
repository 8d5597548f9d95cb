/*
 * Drives one tracked playback from the component's settings. Play starts it and keeps the handle,
 * the setters store a value and push it through Apply into the running playback, and Stop marks it
 * as over and lets go of it.
 */
#include "engine/audio/AudioSource.h"

namespace ringlets {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("bus", bus);
    fields("volume", volume);
    fields("loop", loop);
    fields("mute", mute);
    fields("playOnEnable", playOnEnable);
    fields.Method("Play", this, &AudioSource::Play);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    Apply();
}

void AudioSource::SetLoop(bool loops) {
    loop = loops;
    Apply();
}

void AudioSource::SetMute(bool muted) {
    mute = muted;
    Apply();
}

void AudioSource::Play() {
    // A paused playback goes on from its place; otherwise the old one is stopped before a new one
    // starts.
    if (playback && playback->isPaused) return UnPause();
    Stop();
    if (!clip || !IsLive()) return;
    playback = TheAudio().Play({.name = clip->Name(), .bus = bus, .layers = {{clip}}});
    Apply();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot || mute) return;
    // The playback is not kept, so later calls to Stop, Pause or SetVolume cannot reach it. A
    // volume of 0.5 with a scale of 0.5 plays at 0.25.
    TheAudio().Play({.name = shot->Name(), .bus = bus, .layers = {{shot}}, .volume = volume * volumeScale});
}

void AudioSource::Stop() {
    if (playback) std::exchange(playback, nullptr)->isOver = true;
}

void AudioSource::Pause() {
    if (IsPlaying()) playback->isPaused = true;
}

void AudioSource::UnPause() {
    if (playback) playback->isPaused = false;
}

void AudioSource::Apply() {
    if (!playback) return;
    playback->volume = mute ? 0 : volume;
    playback->loops = loop;
}

}  // namespace ringlets
