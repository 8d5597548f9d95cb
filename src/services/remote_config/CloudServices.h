#pragma once

#include <string>

#include "engine/core/Task.h"

namespace ringlets {

/// This installation's identity with the cloud services. docs/settings.md has the exchange.
class CloudServices final : public Object {
public:
    bool IsInitialized() const { return !installationId.empty(); }
    /// Leaves the services uninitialised when no sign-in address is set.
    Task<> InitializeAsync();
    bool IsSignedIn() const { return !playerId.empty(); }
    /// Throws when the service cannot be reached or refuses.
    Task<> SignInAnonymouslyAsync();

    static std::string ProjectId();
    // Empty until known.
    const std::string& InstallationId() const { return installationId; }
    const std::string& PlayerId() const { return playerId; }
    const std::string& AccessToken() const { return accessToken; }

private:
    std::string installationId;
    std::string playerId;
    std::string accessToken;
};

inline CloudServices& TheCloud() {
    return AppState<CloudServices>();
}

/// 32 hexadecimal digits, drawn once for each installation and kept in the preference `key`.
std::string LastingIdentifier(std::string_view key);

}  // namespace ringlets
