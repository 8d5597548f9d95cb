/*
 * Sums voices into one buffer of interleaved floats, then limits the total and turns it into
 * 16-bit output. Mix holds the mutex for the whole pass, so Add waits until the buffer is done. A
 * voice that reports its end is dropped from the list in the same pass.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Math.h"

namespace ringlets {

namespace {

constexpr float kFullScale = 32767;

bool IsDecoded(const Voice::Track& track) {
    // A zero wait only asks, so the audio thread does not block on a decoder.
    return track.samples.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

/// Adds a stretch of the track to `sum`; false when the track has ended.
bool AddTrack(const Voice& voice, Voice::Track& track, float gain, std::span<float> sum) {
    const Samples& samples = track.samples.get();
    const std::size_t length = samples.size() / kChannels, count = sum.size() / kChannels;
    // A negative reached gain marks a track that has not sounded yet; it begins at its target
    // instead of gliding there.
    const float startGain = track.reachedGain < 0 ? gain : track.reachedGain;
    const bool loops = voice.loops;
    track.reachedGain = gain;
    for (std::size_t i = 0; i < count; ++i) {
        const double position = voice.frame + static_cast<double>(i) * voice.pitch;
        const auto whole = static_cast<std::size_t>(position);
        // Without looping, the last frame serves only as the right-hand neighbour: a track of 100
        // frames ends when `whole` is 99. The test for an empty track also guards the remainders
        // below.
        if (length == 0 || (!loops && whole + 1 >= length)) return false;
        const auto between = static_cast<float>(position - static_cast<double>(whole));
        const float level = Lerp(startGain, gain, static_cast<float>(i) / static_cast<float>(count));
        for (std::size_t channel = 0; channel < kChannels; ++channel) {
            const float now = samples[whole % length * kChannels + channel];
            const float next = samples[(whole + 1) % length * kChannels + channel];
            sum[i * kChannels + channel] += Lerp(now, next, between) * level;
        }
    }
    return true;
}

/// Leaves ordinary levels alone and bends what would clip.
float Limited(float sample) {
    // Only the excess over the knee is bent, into the 0.3 that is left below full scale: 1.0 comes
    // out as about 0.93.
    constexpr float kKnee = 0.7f;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample
                       : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock{mutex};
    voices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<std::int16_t> output) {
    const std::scoped_lock lock{mutex};
    sum.assign(output.size(), 0);
    std::erase_if(voices, [this](const auto& voice) { return !MixVoice(*voice); });
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i] = static_cast<std::int16_t>(Limited(sum[i] / kFullScale) * kFullScale);
    }
}

bool Mixer::MixVoice(Voice& voice) {
    // Read once, since the game may change the flags during the mix and the gain, the place and
    // the result must agree.
    const bool isStopped = voice.isStopped, isPaused = voice.isPaused;
    // The voice waits for its slowest track, so that all start in step. One stopped before that is
    // dropped unheard.
    if (!std::ranges::all_of(voice.tracks, IsDecoded)) return !isStopped;
    bool goesOn = false;
    for (Voice::Track& track : voice.tracks)
        goesOn |= AddTrack(voice, track, isStopped || isPaused ? 0 : track.gain.load(), sum);
    const std::size_t frames = sum.size() / kChannels;
    // A paused voice keeps its place, so it later goes on from where the fade to silence began.
    if (!isPaused) voice.frame += static_cast<double>(frames) * voice.pitch;
    return goesOn && !isStopped;
}

}  // namespace ringlets
