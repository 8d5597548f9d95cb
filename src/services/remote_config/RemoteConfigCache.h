#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/remote_config/CustomRemoteConfigService.h"
#include "services/remote_config/RemoteParameter.h"

namespace ringlets {

class RemoteConfigParameters;

/// The texts of the remote settings as they were last fetched, or their defaults.
class RemoteConfigCache {
public:
    /// Throws when the text is not a cache.
    static RemoteConfigCache FromJson(std::string_view text);
    std::string ToJson() const;

    bool Has(std::string_view key) const { return Dictionary.contains(key); }
    /// Empty when the key is absent.
    std::string GetValue(std::string_view key) const;
    /// Throws when the key is present.
    void AddParameter(std::string key, std::string value);
    void UpdateParameter(std::string_view key, std::string value);

    void InitFromAsset(const RemoteConfigParameters& asset);
    void AddMissingKeys(const RemoteConfigParameters& asset);
    void InitFromRemote(const RemoteConfigParameters& asset);
    void InitFromValues(const RemoteConfigParameters& asset, const ConfigValues& values);

private:
    void Refresh();

    std::vector<RemoteConfigCacheTuple> pairs;
    std::map<std::string, std::string, std::less<>> Dictionary;
};

}  // namespace ringlets
