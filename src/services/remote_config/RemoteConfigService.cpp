#include "services/remote_config/RemoteConfigService.h"

#include <algorithm>

namespace ringlets {

Task<> RemoteConfigService::Fetch() {
    const ConfigResponse response = co_await CustomRemoteConfigService::FetchConfigsAsync();
    const bool hasSettings = CustomRemoteConfigService::SettingsOf(response).is_object();
    if (hasSettings) values = CustomRemoteConfigService::ParseConfigValues(response);
    FetchCompleted.Raise(hasSettings ? ConfigOrigin::Remote : ConfigOrigin::Default);
}

std::string RemoteConfigService::GetString(std::string_view key) const {
    const auto found = std::ranges::find(values, key, &ConfigValues::value_type::first);
    return found == values.end() ? "" : found->second;
}

}  // namespace ringlets
