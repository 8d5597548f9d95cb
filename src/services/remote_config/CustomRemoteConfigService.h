#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/platform/Http.h"

namespace ringlets {

enum class ConfigOrigin { Default, Cached, Remote };
enum class ConfigRequestStatus { None, Failed, Success, Pending };

struct ConfigResponse {
    ConfigOrigin origin = ConfigOrigin::Default;
    ConfigRequestStatus status = ConfigRequestStatus::Failed;
    Json body;
    HttpFields headers;
};

/// Settings as keys and texts, in the service's order.
using ConfigValues = std::vector<std::pair<std::string, std::string>>;

/// The HTTP client of the remote configuration service's settings endpoint.
class CustomRemoteConfigService {
public:
    /// Raised with the response of every fetch, failed ones too.
    static Signal<const ConfigResponse&>& FetchCompleted();
    static void SetEnvironmentID(std::string environmentID);
    static Task<ConfigResponse> FetchConfigsAsync();

    static void SetRequest();
    static std::string PreparePayloadWithConfigType();
    static ConfigResponse ParseResponse(ConfigOrigin origin, HttpFields headers, std::string_view body);

    /// The response's object of settings; null when it has none.
    static const Json& SettingsOf(const ConfigResponse& configResponse);
    static ConfigValues ParseConfigValues(const ConfigResponse& configResponse);
    /// A text, a date too, as it was sent; anything else as JSON.
    static std::string GetString(const Json& config, std::string_view key);
};

}  // namespace ringlets
