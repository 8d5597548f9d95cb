#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace ringlets {

inline constexpr int kSampleRate = 44100;  // frames a second, of every clip and of the output
inline constexpr int kChannels = 2;

/// Left and right samples in turn.
using Samples = std::vector<std::int16_t>;

/// Clips that sound in step. The game sets the atomic members while the audio thread plays it.
struct Voice {
    struct Track {
        std::shared_future<Samples> samples;
        std::atomic<float> gain = 0;
        float reachedGain = -1;  // the audio thread's; negative until it has begun
    };

    std::deque<Track> tracks;
    float pitch = 1;
    std::atomic<bool> loops = false;
    std::atomic<bool> isPaused = false;
    std::atomic<bool> isStopped = false;
    double frame = 0;  // the audio thread's
};

/// Adds voices together. Gains glide over one buffer, so that no change and no stop clicks.
class Mixer {
public:
    void Add(std::shared_ptr<Voice> voice);
    /// Fills `output`; for the audio thread.
    void Mix(std::span<std::int16_t> output);

private:
    /// False once the voice is over.
    bool MixVoice(Voice& voice);

    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<float> sum;
};

}  // namespace ringlets
