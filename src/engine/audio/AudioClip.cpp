/*
 * Loads Ogg sounds by name and shares one clip among all who ask for the same name. The length is
 * taken from the encoded bytes, so timing needs no decoding.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/assets/DataFolders.h"
#include "engine/audio/Mixer.h"
#include "engine/core/AppState.h"

namespace ringlets {

namespace {

struct LoadedClips {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> byName;
};

/// The last page of an Ogg stream says how many frames there are up to its end.
float OggSeconds(const Bytes& ogg) {
    constexpr std::size_t kFrameCountOffset = 6;
    const std::size_t page =
        std::string_view{reinterpret_cast<const char*>(ogg.data()), ogg.size()}.rfind("OggS");
    std::int64_t frames = 0;
    // A missing or cut-off page gives length 0, which Audio takes as played out at its next
    // update.
    if (page == std::string_view::npos || page + kFrameCountOffset + sizeof frames > ogg.size()) return 0;
    std::memcpy(&frames, &ogg[page + kFrameCountOffset], sizeof frames);
    // Gives true seconds only for sounds encoded at kSampleRate.
    return static_cast<float>(frames) / kSampleRate;
}

}  // namespace

// The length is read from the member, as the parameter has been moved from; `ogg` must stay
// declared before `length`.
AudioClip::AudioClip(std::string name, Bytes encoded)
    : name{std::move(name)}, ogg{std::move(encoded)}, length{OggSeconds(ogg)} {}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name) {
    auto& clips = AppState<LoadedClips>().byName;
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    auto ogg = TheData().Read(Concat("sound/", name, ".ogg"));
    // A miss is not remembered, so the next call looks for the file again.
    if (!ogg) return nullptr;
    return clips[std::string{name}] = std::make_shared<AudioClip>(std::string{name}, std::move(*ogg));
}

void FieldType<std::shared_ptr<AudioClip>>::Read(const Json& json, std::shared_ptr<AudioClip>& clip,
                                                 Linker&) {
    clip = LoadAudioClip(AsString(json));
    ExpectJson(clip || json.is_null(), json, "the name of a sound");
}

}  // namespace ringlets
