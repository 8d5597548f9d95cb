/*
 * Keeps typed values by key in memory, read from a JSON file once on construction and written back
 * only by `Save`. Changes set `isChanged`, which lets `Save` skip the disk when there is nothing
 * new.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace ringlets {

namespace {

Path StorePath() {
    return Path{TheFiles().DataFolder()} / "preferences.json";
}

}  // namespace

Preferences::Preferences() {
    const auto text = Files::ReadText(StorePath());
    if (!text) return;
    const auto document = ParseJson(*text);
    if (!document || !document->is_object()) {
        LogWarning("The preferences are damaged and start afresh");
        return;
    }
    // Booleans, nulls, lists and objects are passed over, so the next write of the file loses
    // them.
    for (const auto& [key, value] : document->items()) {
        if (value.is_number_integer()) values[key] = AsInt(value);
        if (value.is_number_float()) values[key] = AsFloat(value);
        if (value.is_string()) values[key] = AsString(value);
    }
}

// The stored type must match exactly: an integer 3 read through `GetFloat` gives the fallback, not
// 3.0.
template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string{fallback});
}

std::optional<std::string> Preferences::Describe(std::string_view key) const {
    const auto entry = values.find(key);
    if (entry == values.end()) return std::nullopt;
    return std::visit([](const auto& value) { return Concat(value); }, entry->second);
}

void Preferences::Set(std::string_view key, Value value) {
    // Replaces an entry even when its old value had another type.
    values.insert_or_assign(std::string{key}, std::move(value));
    isChanged = true;
}

void Preferences::DeleteAll() {
    values.clear();
    isChanged = true;
}

bool Preferences::Save() {
    if (!isChanged) return true;
    Json document = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // After a failed write the flag stays set, so the next `Save` tries again.
    isChanged = !TheFiles().WriteText(StorePath(), JsonText(document, 2));
    if (isChanged) LogWarning("The preferences could not be written");
    return !isChanged;
}

}  // namespace ringlets
