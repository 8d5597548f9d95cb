#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/AppState.h"

namespace ringlets {

/// The key-value store of settings and progress, kept in `preferences.json` in the data folder. A
/// key read as another type than it was written with gives the fallback.
class Preferences {
public:
    /// Reads the file; a missing or damaged one gives an empty store.
    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// Any value as text, for the driver and the debug overlay.
    std::optional<std::string> Describe(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string{value}); }
    void DeleteAll();

    /// Writes the file if anything changed. After a failure the next call tries again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values;
    bool isChanged = false;
};

inline Preferences& ThePreferences() {
    return AppState<Preferences>();
}

}  // namespace ringlets
