/*
 * Plays a sound event and steers it by volume, pitch and named parameters. These settings live in
 * the shared state, so they outlast a single playback. Start builds a playback from the event, and
 * Apply pushes the volume and the layer gains into it, then and after each later change.
 */
#include "engine/audio/SoundInstance.h"

#include "engine/core/Random.h"

namespace ringlets {

namespace {

/// Apart from the game's generator, so that sound never changes a replay.
struct PitchRandom : RandomGenerator {};

}  // namespace

struct SoundInstance::State {
    std::shared_ptr<const SoundEvent> event;
    std::map<std::string, float> parameters;
    float volume = 1;
    float pitch = 1;
    std::shared_ptr<Playback> playback;
};

SoundInstance::SoundInstance(std::shared_ptr<const SoundEvent> event)
    : state{event ? std::make_shared<State>(State{std::move(event)}) : nullptr} {}

bool SoundInstance::IsPlaying() const {
    return state && state->playback && !state->playback->isOver;
}

void SoundInstance::Start() const {
    if (!state) return;
    Stop();
    const SoundEvent& event = *state->event;
    Playback playback{.name = event.name, .bus = event.bus, .busFactors = event.snapshot};
    // An event with a snapshot loops even when its own flag is off, so it does not run out by
    // itself.
    playback.loops = event.loop || !event.snapshot.empty();
    // The spread is relative: a pitch of 1 with a spread of 0.1 lands between 0.9 and 1.1.
    playback.pitch =
        state->pitch * (1 + AppState<PitchRandom>().Range(-event.pitchSpread, event.pitchSpread));
    // Layers keep the event's order, since Apply pairs the two lists by index.
    for (const auto& layer : event.layers) playback.layers.push_back({layer.clip});
    state->playback = TheAudio().Play(std::move(playback));
    Apply();
}

void SoundInstance::Stop() const {
    if (IsPlaying()) state->playback->isOver = true;
}

void SoundInstance::StopWithFade() const {
    // The default fade of 0.25 seconds gives a speed of 4 per second.
    if (IsPlaying()) state->playback->fadeOutSpeed = 1 / state->event->fadeOut;
}

float SoundInstance::Parameter(const std::string& name) const {
    return state && state->parameters.contains(name) ? state->parameters.at(name) : 0;
}

void SoundInstance::SetParameter(const std::string& name, float value) const {
    if (state) state->parameters[name] = value;
    Apply();
}

void SoundInstance::SetVolume(float volume) const {
    if (state) state->volume = volume;
    Apply();
}

void SoundInstance::SetPitch(float pitch) const {
    if (state) state->pitch = pitch;
}

void SoundInstance::Apply() const {
    if (!IsPlaying()) return;
    const SoundEvent& event = *state->event;
    state->playback->volume = event.volume * state->volume;
    for (std::size_t i = 0; i < event.layers.size(); ++i) {
        // With `silentAt` 0 and `fullAt` 1, a parameter of 0.25 gives a gain of 0.5.
        const SoundEvent::Layer& layer = event.layers[i];
        if (layer.parameter.empty()) continue;
        // The root keeps the loudness even across a blend of two layers.
        state->playback->layers[i].gain =
            std::sqrt(InverseLerp(layer.silentAt, layer.fullAt, Parameter(layer.parameter)));
    }
    // A parameter that was never set reads as 0, so it must be set before Start or the sound
    // begins to fade at once.
    if (!event.playsWhile.empty() && Parameter(event.playsWhile) == 0) StopWithFade();
}

}  // namespace ringlets
