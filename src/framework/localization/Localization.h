#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringlets {

/// One text of one language.
struct LocalizationEntry {
    std::string key;
    std::string value;
};

/// One language's column of a sheet.
struct SerializableLocalization {
    std::string locale;
    std::vector<LocalizationEntry> pairs;

    /// Replaces the value of an entry with the same key, else appends.
    void Add(LocalizationEntry entry);
    std::string ToString() const;
};

/// The keys under one heading of a sheet.
struct LocalizationCategory {
    std::string name;
    std::vector<std::string> keys;

    void Add(std::string key) { keys.push_back(std::move(key)); }
};

/// The lookup table of one language.
class Localization {
public:
    explicit Localization(const std::vector<LocalizationEntry>& entries = {});

    void Add(const std::string& key, std::string value) { values[key] = std::move(value); }
    /// None for a missing or empty text.
    std::optional<std::string> GetText(std::string_view key) const;
    /// Sorted by key, byte by byte.
    std::vector<LocalizationEntry> Entries() const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace ringlets
