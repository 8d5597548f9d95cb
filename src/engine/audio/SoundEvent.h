#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace ringlets {

/// How a named sound plays. Every clip is a plain event of its own name, unless
/// `content/sound/events.json` says more.
struct SoundEvent {
    /// A clip whose gain follows a parameter, for blending arrangements.
    struct Layer {
        void Describe(Fields& fields);

        std::shared_ptr<AudioClip> clip;
        std::string parameter;
        float silentAt = 0, fullAt = 1;
    };

    void Describe(Fields& fields);

    std::string name;
    std::string bus{kEffectsBus};
    std::vector<Layer> layers;
    std::map<std::string, float> snapshot;  // bus volumes are multiplied by these while it plays
    float volume = 1;
    float pitchSpread = 0;  // each start is this much higher or lower at most, so that repeats do not tire
    bool loop = false;
    std::string playsWhile;  // a parameter: at 0 the sound fades out
    float fadeOut = 0.25f;   // seconds
};

/// Null when there is no such event.
std::shared_ptr<const SoundEvent> FindSoundEvent(std::string_view name);

template <>
struct FieldType<std::shared_ptr<const SoundEvent>> {
    static void Read(const Json& json, std::shared_ptr<const SoundEvent>& event, Linker&);
};

}  // namespace ringlets
