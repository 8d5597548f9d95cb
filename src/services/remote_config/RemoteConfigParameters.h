#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/remote_config/RemoteConfigCache.h"

namespace ringlets {

/// The table of remote settings, with the cache that carries their values from one run to the next.
class RemoteConfigParameters final : public Asset {
public:
    static std::string RemoteConfigCachePath();
    /// Scrambles a text, or unscrambles it.
    static std::string XorEncryptDecrypt(std::string_view inputData);

    void Describe(Fields& fields) override;

    const std::string& Environment() const { return environment; }
    const std::vector<Ref<RemoteParameter>>& Parameters() const { return parameters; }
    Ref<RemoteParameter> GetParameter(std::string_view key) const;

    /// A key that the cache lacks gives its default, and a cached text that is not valid gives zero.
    template <class T>
    T GetValue(std::string_view key) const {
        const auto row = GetParameter(key);
        if (!row) LogError("RemoteConfig - Non trovato parametro [", key, "]");
        T value{};
        if (row && row->Validate(value, Cache.GetValue(key))) return value;
        return T{};
    }

    void LoadConfig();
    void LoadFromCache() { LoadConfig(); }
    void SaveConfig() const;
    /// Takes the values of the last fetch.
    void UpdateCache();
    void UpdateCache(const ConfigValues& values);
    void UpdateParameter(std::string_view key, std::string value);

    RemoteConfigCache Cache;

private:
    static RemoteConfigCache ReadCache();

    std::string environment;
    std::vector<Ref<RemoteParameter>> parameters;
};

}  // namespace ringlets
