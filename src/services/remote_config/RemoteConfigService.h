#pragma once

#include <string>

#include "services/remote_config/CustomRemoteConfigService.h"

namespace ringlets {

/// The remote configuration service as the manager sees it: it keeps the last settings that arrived.
class RemoteConfigService final : public Object {
public:
    void SetEnvironmentID(std::string id) { CustomRemoteConfigService::SetEnvironmentID(std::move(id)); }
    /// Completes whether or not the server answered.
    Task<> FetchConfigsAsync();

    const ConfigValues& Values() const { return values; }
    /// Empty for a key that the last fetch did not bring.
    std::string GetString(std::string_view key) const;

    /// The origin is `Remote` only when an object of settings has arrived.
    Signal<ConfigOrigin> FetchCompleted;

private:
    ConfigValues values;
};

inline RemoteConfigService& TheRemoteConfigService() {
    return AppState<RemoteConfigService>();
}

}  // namespace ringlets
