/*
 * Collects texts from JSON files into one map that is asked by key, and joins addresses with
 * paths. A key that is not set reads as empty.
 */
#include "engine/platform/Settings.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

namespace ringlets {

void Settings::Load(const Path& file) {
    const auto text = Files::ReadText(file);
    if (!text) throw Error{Concat("cannot read the settings file ", file.string())};
    // The parser's own complaint is left out: it would quote the file, which holds passwords.
    const auto document = ParseJson(*text);
    if (!document || !document->is_object()) throw Error{Concat(file.string(), " is not a JSON object")};
    // Entries before a bad one are already set when this throws, and a key loaded again replaces
    // the earlier text.
    for (const auto& [key, value] : document->items()) {
        if (!value.is_string()) throw Error{Concat(file.string(), ": \"", key, "\" must be a text")};
        Set(key, AsString(value));
    }
}

std::string Settings::Get(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? "" : entry->second;
}

std::string Settings::Url(std::string_view key, std::string_view path) const {
    std::string address = Get(key);
    // Drops one closing slash, so that "host/" with "/a" gives "host/a".
    if (address.ends_with('/')) address.pop_back();
    return address.empty() ? "" : Concat(address, path);
}

}  // namespace ringlets
