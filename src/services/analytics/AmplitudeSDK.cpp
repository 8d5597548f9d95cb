#include "services/analytics/AmplitudeSDK.h"

#include "services/analytics/AmplitudeClient.h"

namespace ringlets {

void AmplitudeSDK::StartReporting() {
    auto& client = AppState<AmplitudeClient>();
    client.serverUrl = ApiAddress();
    client.isLogging = true;
    client.tracksSessionEvents = true;
    client.Init(ApiKey());
    client.hasCoppaControl = true;
}

void AmplitudeSDK::Log(const std::string& evt, const AnalyticsProperties& parameters) {
    AppState<AmplitudeClient>().LogEvent(evt, parameters);
}

}  // namespace ringlets
