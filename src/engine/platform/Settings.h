#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/AppState.h"
#include "engine/platform/Files.h"

namespace ringlets {

/// The hosts, keys and passwords of `settings.json`, which `docs/settings.md` lists. Each is a text,
/// empty unless set, and an empty address means that the service is not used.
class Settings {
public:
    /// Adds the settings of a file. Throws when it is not a JSON object of texts.
    void Load(const Path& file);

    std::string Get(std::string_view key) const;
    /// The address under `key` with `path` appended; empty when the address is.
    std::string Url(std::string_view key, std::string_view path) const;
    void Set(std::string key, std::string value) { values[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values;
};

inline Settings& TheSettings() {
    return AppState<Settings>();
}

}  // namespace ringlets
