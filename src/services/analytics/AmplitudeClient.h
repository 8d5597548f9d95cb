#pragma once

#include <string>
#include <vector>

#include "framework/lifecycle/AnalyticsProvider.h"

namespace ringlets {

/// A small client library of the analytics service. It posts what it has every half minute and when the
/// application pauses, and keeps nothing across runs.
class AmplitudeClient final : public Object {
public:
    void Init(std::string key);
    void LogEvent(const std::string& evt, const AnalyticsProperties& properties);

    std::string serverUrl;
    bool isLogging = false;
    bool tracksSessionEvents = false;
    /// For children's privacy: tells the service not to work out a location from the sender's address.
    bool hasCoppaControl = false;

private:
    void OnPaused(bool paused);
    Task<> FlushRegularly();
    void Flush();

    std::string apiKey;
    std::vector<Json> records;
};

}  // namespace ringlets
