/*
 * Keeps the lists of known events and finds an event by its name. The lists and the dictionary
 * live in application state; the dictionary is built from the lists at the first lookup, and
 * content reading relies on it.
 */
#include "framework/events/EventBase.h"

#include <unordered_map>

#include "engine/core/AppState.h"
#include "engine/core/Error.h"

namespace ringlets {

namespace {

#define RINGLETS_LIST(event) EventBase::event,
constexpr EventBase kFrameworkEvents[] = {RINGLETS_FRAMEWORK_EVENTS(RINGLETS_LIST)};
#undef RINGLETS_LIST

struct EventNames {
    std::vector<std::span<const EventBase>> catalogues{kFrameworkEvents};
    std::unordered_map<std::string_view, EventBase> EnumDictionary;
};

}  // namespace

void Enumeration::AddCatalogue(std::span<const EventBase> events) {
    auto& names = AppState<EventNames>();
    names.catalogues.push_back(events);
    // Emptying the dictionary makes the next lookup rebuild it with the new list included.
    names.EnumDictionary.clear();
}

std::vector<EventBase> Enumeration::GetAllDataFromHierarchy() {
    std::vector<EventBase> events;
    for (const auto catalogue : AppState<EventNames>().catalogues) {
        events.insert(events.end(), catalogue.begin(), catalogue.end());
    }
    return events;
}

void Enumeration::Init() {
    auto& dictionary = AppState<EventNames>().EnumDictionary;
    if (!dictionary.empty()) return;
    // The first entry wins when two catalogues share a name. The keys are views of the events'
    // names, not copies.
    for (const EventBase& event : GetAllDataFromHierarchy()) dictionary.emplace(event.Name(), event);
}

EventBase Enumeration::FromNameByDictionary(std::string_view displayName) {
    Init();
    const auto& dictionary = AppState<EventNames>().EnumDictionary;
    const auto entry = dictionary.find(displayName);
    return entry == dictionary.end() ? EventBase{} : entry->second;
}

void FieldType<EventBase>::Read(const Json& json, EventBase& event, Linker&) {
    const std::string name = AsString(json);
    event = Enumeration::FromNameByDictionary(name);
    // An empty name is accepted as no event; an unknown one is reported.
    ExpectJson(event || name.empty(), json, "the name of an event");
}

}  // namespace ringlets
