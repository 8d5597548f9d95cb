/*
 * Holds texts as an ordered list for storing and as a sorted map for lookup, and converts between
 * the two.
 */
#include "framework/localization/Localization.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace ringlets {

void SerializableLocalization::Add(LocalizationEntry entry) {
    // A replaced entry keeps its place in the list.
    const auto same = std::ranges::find(pairs, entry.key, &LocalizationEntry::key);
    (same == pairs.end() ? pairs.emplace_back() : *same) = std::move(entry);
}

std::string SerializableLocalization::ToString() const {
    std::string text = "LOCALE: " + locale;
    for (const auto& [key, value] : pairs) text += Concat("\n", key, " => ", value);
    return text;
}

Localization::Localization(const std::vector<LocalizationEntry>& entries) {
    // Of two entries with one key the later wins.
    for (const auto& [key, value] : entries) Add(key, value);
}

std::optional<std::string> Localization::GetText(std::string_view key) const {
    const auto found = values.find(key);
    // An empty text counts as missing, so that a caller can try another language.
    if (found == values.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

std::vector<LocalizationEntry> Localization::Entries() const {
    std::vector<LocalizationEntry> entries;
    for (const auto& [key, value] : values) entries.push_back({key, value});
    return entries;
}

}  // namespace ringlets
