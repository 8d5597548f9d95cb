/*
 * Builds a sound event by name from two sources: an entry in the JSON catalogue and a clip of the
 * same name. The catalogue is kept in application state after its first use, and each successful
 * lookup makes a new event.
 */
#include "engine/audio/SoundEvent.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/DataFolders.h"

namespace ringlets {

namespace {

constexpr std::string_view kCatalogueFile = "sound/events.json";

struct Catalogue {
    Json events = TheData().ReadJson(kCatalogueFile).value_or(Json{});
};

}  // namespace

void SoundEvent::Layer::Describe(Fields& fields) {
    fields("clip", clip);
    fields("parameter", parameter);
    fields("silentAt", silentAt);
    fields("fullAt", fullAt);
}

void SoundEvent::Describe(Fields& fields) {
    fields("bus", bus);
    fields("layers", layers);
    fields("snapshot", snapshot);
    fields("volume", volume);
    fields("pitchSpread", pitchSpread);
    fields("loop", loop);
    fields("playsWhile", playsWhile);
    fields("fadeOut", fadeOut);
}

std::shared_ptr<const SoundEvent> FindSoundEvent(std::string_view name) {
    const Json& json = Member(AppState<Catalogue>().events, name);
    const auto ownClip = LoadAudioClip(name);
    // Either source is enough: a clip alone gives an event with default settings, an entry alone
    // gives just what it lists.
    if (json.is_null() && !ownClip) return nullptr;

    SoundEvent event;
    if (!json.is_null())
        event = Within(Concat(kCatalogueFile, ": ", name), [&] { return ReadValue<SoundEvent>(json); });
    event.name = name;
    // The event's own clip comes after the listed layers and names no parameter, so its gain
    // follows none.
    if (ownClip) event.layers.push_back({ownClip});
    return std::make_shared<const SoundEvent>(std::move(event));
}

void FieldType<std::shared_ptr<const SoundEvent>>::Read(const Json& json,
                                                        std::shared_ptr<const SoundEvent>& event, Linker&) {
    event = FindSoundEvent(AsString(json));
    // An empty result is accepted only for a JSON null; an unknown name fails the check.
    ExpectJson(event || json.is_null(), json, "the name of a sound event");
}

}  // namespace ringlets
