#pragma once

#include <memory>
#include <string>

#include "engine/audio/SoundEvent.h"

namespace ringlets {

/// A handle to one reusable player of an event; copies share it. On an invalid one every call does
/// nothing. What it has started plays on when the last handle goes.
class SoundInstance {
public:
    SoundInstance() = default;
    explicit SoundInstance(std::shared_ptr<const SoundEvent> event);

    bool IsValid() const { return state != nullptr; }
    bool IsPlaying() const;

    /// From the beginning, even when it is playing.
    void Start() const;
    void Stop() const;
    void StopWithFade() const;

    float Parameter(const std::string& name) const;
    void SetParameter(const std::string& name, float value) const;
    void SetVolume(float volume) const;
    /// 1 is as recorded. It holds from the next start.
    void SetPitch(float pitch) const;

private:
    struct State;

    void Apply() const;

    std::shared_ptr<State> state;
};

}  // namespace ringlets
