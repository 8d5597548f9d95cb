#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Strings.h"

namespace ringlets {

/// One baked sound of `content/sound/`. It is decoded only when a device is to play it.
class AudioClip {
public:
    AudioClip(std::string name, Bytes ogg);

    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const { return length; }
    const Bytes& Encoded() const { return ogg; }

private:
    std::string name;
    Bytes ogg;
    float length;
};

/// Loads each clip once; null when there is none of that name.
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name);

template <>
struct FieldType<std::shared_ptr<AudioClip>> {
    static void Read(const Json& json, std::shared_ptr<AudioClip>& clip, Linker&);
};

}  // namespace ringlets
