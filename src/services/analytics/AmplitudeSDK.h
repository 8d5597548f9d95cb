#pragma once

#include "services/analytics/AmplitudeProvider.h"

namespace ringlets {

/// Hands reports to the analytics service's client library.
class AmplitudeSDK final : public AmplitudeProvider {
public:
    AmplitudeSDK() : AmplitudeProvider{"analyticsLibrary"} {}

private:
    void StartReporting() override;
    void Log(const std::string& evt, const AnalyticsProperties& parameters) override;
};

}  // namespace ringlets
