#pragma once

#include <string>

#include "services/remote_config/CustomRemoteConfigService.h"

namespace ringlets {

/// The remote configuration service as the manager sees it: it keeps the last settings that arrived.
class RemoteConfigService final : public Object {
public:
    void SetEnvironmentID(std::string id) { CustomRemoteConfigService::SetEnvironmentID(std::move(id)); }
    /// Completes whether or not the server answered. Only empty records of attributes are taken: the
    /// request tells nothing about the child.
    template <class User, class App>
        requires std::is_empty_v<User> && std::is_empty_v<App>
    Task<> FetchConfigsAsync(User, App) {
        return Fetch();
    }

    const ConfigValues& Values() const { return values; }
    /// Empty for a key that the last fetch did not bring.
    std::string GetString(std::string_view key) const;

    /// The origin is `Remote` only when an object of settings has arrived.
    Signal<ConfigOrigin> FetchCompleted;

private:
    Task<> Fetch();

    ConfigValues values;
};

inline RemoteConfigService& TheRemoteConfigService() {
    return AppState<RemoteConfigService>();
}

}  // namespace ringlets
