#pragma once

#include "framework/lifecycle/AnalyticsProvider.h"

namespace ringlets {

/// Hands reports to the second analytics library, as two remote switches allow.
class FirebaseSDK final : public AnalyticsProvider {
public:
    bool Configured() const override { return true; }
    Task<bool> Init() override;
    void LogEvent(const std::string& evt, const AnalyticsProperties& parameters) override;
    void LogException(const std::string& evt, const AnalyticsProperties& parameters) override;
    Task<> RefreshConfiguration() override;

private:
    bool isFirebaseEventEnabled = false;
    bool isFirebaseExceptionEnabled = false;
};

}  // namespace ringlets
