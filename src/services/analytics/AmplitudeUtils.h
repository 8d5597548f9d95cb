#pragma once

#include <string>
#include <vector>

#include "framework/lifecycle/AnalyticsProvider.h"

namespace ringlets {

/// One request to the analytics HTTP API.
struct BatchData {
    /// The body, in which each record's "event_properties" is an object and no longer a text.
    std::string ToJson() const;

    std::string api_key;
    std::vector<Json> events;
};

/// The sampling and the event records that both Amplitude providers use.
class AmplitudeUtils {
public:
    /// Draws whether this device reports. The decision on events, which is the answer, stands for as
    /// long as its remote percentage does; that on exceptions is drawn anew each time.
    static bool RefreshConfiguration(bool& isAnalyticsEventEnabled, bool& isAnalyticsExceptionEnabled);

    /// The identifier of this installation.
    static std::string GetSessionID();
    /// An object of six texts, of which the last is the JSON of the properties.
    static Json MakeRecord(const std::string& evt, const AnalyticsProperties& parameters);
};

/// The same properties with every value as a text.
AnalyticsProperties AsTexts(const AnalyticsProperties& properties);

}  // namespace ringlets
