#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace ringlets {

/// The loudspeaker, fed by a mixer on a thread of its own.
class AudioDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Decodes in the background, once for each clip.
    std::shared_future<Samples> Decoded(const std::shared_ptr<AudioClip>& clip);
    void Play(std::shared_ptr<Voice> voice) { mixer.Add(std::move(voice)); }
    void SetPaused(bool paused);

private:
    AudioDevice() = default;

    std::map<std::string, std::shared_future<Samples>> decoded;
    Mixer mixer;
    std::uint32_t id = 0;  // 0 until it is open
};

}  // namespace ringlets
