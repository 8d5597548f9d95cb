/*
 * Keeps the list of playbacks and moves them along on real time, with or without a device. Play
 * adds to the list; Update, at the end of each frame, glides the bus factors, advances each
 * playback, copies its state to its voice and finally drops those that are over. The playback is
 * the state that counts, and the voice only follows it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/scene/Application.h"

namespace ringlets {

namespace {

constexpr float kSnapshotGlideSpeed = 1;  // full volumes a second

// Pausing also holds a fade. The fade ignores pitch: at a fadeOutSpeed of 2 it ends the playback
// after half a second, whatever the pitch.
void Advance(Playback& playback, float seconds) {
    if (playback.isPaused) return;
    playback.time += seconds * playback.pitch;
    playback.fade -= seconds * playback.fadeOutSpeed;
    if (playback.fade <= 0) playback.isOver = true;
}

// The longest layer decides. With no layers this is true at once, unless the playback loops.
bool HasPlayedOut(const Playback& playback) {
    const auto isThrough = [&](const Playback::Layer& layer) {
        return playback.time >= layer.clip->Length();
    };
    return !playback.loops && std::ranges::all_of(playback.layers, isThrough);
}

}  // namespace

Audio::Audio() : buses{{std::string{kMusicBus}, {}}, {std::string{kEffectsBus}, {}}} {
    TheApplication().Phase(FramePhase::End).Connect(this, &Audio::Update);
}

// Defined here because the header only declares AudioDevice, and destroying the unique_ptr needs
// the full type.
Audio::~Audio() = default;

void Audio::OpenDevice() {
    device = AudioDevice::Open();
    if (device) TheApplication().Paused.Connect(this, [this](bool paused) { device->SetPaused(paused); });
}

std::shared_ptr<Playback> Audio::Play(Playback playback) {
    // Holds its own pointer, since a listener of Started may play another sound and make the
    // vector move its elements.
    const auto started = playing.emplace_back(std::make_shared<Playback>(std::move(playback)));
    Started.Raise(started->name);
    return started;
}

bool Audio::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(
        playing, [&](const auto& playback) { return playback->name == name && !playback->isOver; });
}

float Audio::BusVolume(std::string_view bus) const {
    return buses.at(std::string{bus}).volume;
}

void Audio::SetBusVolume(std::string_view bus, float volume) {
    buses.at(std::string{bus}).volume = Clamp01(volume);
}

float Audio::EffectiveBusVolume(std::string_view bus) const {
    const auto found = buses.find(bus);
    // An unknown bus plays at full volume here, while BusVolume and SetBusVolume throw for one.
    return found == buses.end() ? 1 : found->second.volume * found->second.snapshotFactor;
}

void Audio::Update() {
    const float seconds = TheClock().RealDeltaTime();
    GlideTowardsSnapshots(seconds);
    for (const auto& playback : playing) {
        // Also gives a voice to playbacks that began before the device was opened.
        if (device && !playback->voice && !playback->isOver) StartVoice(*playback);
        Advance(*playback, seconds);
        // Follows Advance, so that a fade that has just ended stops the voice before the playback
        // is dropped.
        if (playback->voice) UpdateVoice(*playback);
        // Its voice is left to run out, since decoding may have made it late.
        if (HasPlayedOut(*playback)) playback->isOver = true;
    }
    std::erase_if(playing, [](const auto& playback) { return playback->isOver; });
}

void Audio::GlideTowardsSnapshots(float seconds) {
    for (auto& [name, bus] : buses) {
        float factor = 1;
        for (const auto& playback : playing) {
            // Factors multiply: two snapshots at 0.5 aim for 0.25, reached from 1 in 0.75 seconds.
            // When they end, the target is 1 again.
            if (!playback->isOver && playback->busFactors.contains(name))
                factor *= playback->busFactors.at(name);
        }
        bus.snapshotFactor = MoveTowards(bus.snapshotFactor, factor, kSnapshotGlideSpeed * seconds);
    }
}

void Audio::StartVoice(Playback& playback) {
    playback.voice = std::make_shared<Voice>();
    playback.voice->pitch = playback.pitch;
    // One track per layer in the same order, since UpdateVoice pairs them by index.
    for (const auto& layer : playback.layers)
        playback.voice->tracks.emplace_back().samples = device->Decoded(layer.clip);
    UpdateVoice(playback);
    device->Play(playback.voice);
}

void Audio::UpdateVoice(const Playback& playback) const {
    Voice& voice = *playback.voice;
    // The fade may have dropped below 0 in Advance, hence the clamp.
    const float volume = playback.volume * Clamp01(playback.fade) * EffectiveBusVolume(playback.bus);
    for (std::size_t i = 0; i < playback.layers.size(); ++i)
        voice.tracks[i].gain = volume * playback.layers[i].gain;
    voice.loops = playback.loops;
    voice.isPaused = playback.isPaused;
    voice.isStopped = playback.isOver;
}

}  // namespace ringlets
