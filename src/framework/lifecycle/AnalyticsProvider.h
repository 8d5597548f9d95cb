#pragma once

#include <string>

#include "engine/assets/Authored.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"

namespace ringlets {

/// A JSON object, in order of insertion, whose values are texts, integers or truth values.
using AnalyticsProperties = Json;

/// One analytics back end. The configuration asset lists those that the game reports to.
class AnalyticsProvider : public Asset {
public:
    /// Whether it has the settings that it needs to start.
    virtual bool Configured() const = 0;
    /// Starts it unless it has started, and answers `Initialized`.
    virtual Task<bool> Init() = 0;
    virtual void LogEvent(const std::string& evt, const AnalyticsProperties& parameters) = 0;
    virtual void LogException(const std::string& evt, const AnalyticsProperties& parameters) = 0;
    /// Reads its remote settings, and starts if they say so.
    virtual Task<> RefreshConfiguration() = 0;
    virtual void ResetValues() { Initialized = false; }

    bool Initialized = false;
};

}  // namespace ringlets
