#pragma once

#include <string>

#include "engine/core/Error.h"
#include "engine/scene/Component.h"
#include "framework/lifecycle/AnalyticsProvider.h"
#include "framework/lifecycle/IOLog.h"

namespace ringlets {

struct AttributionData;

/// The one entry for analytics. Until a provider has started, important events and exceptions wait and
/// all else is dropped; from then on each report goes to every started provider.
class AnalyticsManager final : public IOLog {
public:
    /// An event is sent when the remote "analytics_verbose_value" is at least its level.
    enum enVerbose { NOTHING, IMPORTANT, ERROR, LOG, VERBOSE };
    /// What `LogAttribuitionData` answers.
    enum AttributionResult { kSent = 0, kNotReady = -1, kNotVerboseEnough = -2, kNoRecord = -3 };

    static void LogEvent(std::string_view name, std::string_view action, std::string_view label,
                         enVerbose verbose);
    static void LogEvent(std::string_view name, std::string_view action, std::string_view label,
                         std::string_view param1, std::string_view param2, enVerbose verbose);
    static void LogEvent(std::string_view name, std::string_view action, std::string_view label,
                         const AnalyticsProperties& parameters, enVerbose verbose);
    static void LogEvent(std::string_view name, AnalyticsProperties parameters, enVerbose verbose);

    static void SetCurrentScreen(std::string_view ScreenName, std::string_view ScreenClass,
                                 std::string_view Param = "");
    static void SetCurrentPanelOpen(std::string_view ScreenName, std::string_view ScreenClass);
    /// Reports the screen under the panel again.
    static void SetCurrentPanelFail();

    // Each stack trace is reported once.
    static void LogException(const Error& ex);
    static void LogException(const std::string& message, const std::string& stacktrace);
    static AttributionResult LogAttribuitionData(const AttributionData* data);

    static void AddPendingEvent(std::string_view name, std::string_view action, std::string_view label,
                                enVerbose verbose);
    static void AddPendingEvent(std::string_view name, AnalyticsProperties keyValues, enVerbose verbose);

    /// Takes the configuration's providers, which then start with the first refresh of the remote settings.
    static void CheckForInit();
    /// Becomes ready if a provider has started.
    static void Init();
    static Task<> RefreshConfiguration();
    static bool IsInitialized();
    static void SetCampaignId(std::string id);

    // Every instance stands for the same switch.
    bool LogEnable() const override;
    void SetLogEnable(bool enable) override;

private:
    static void SendPendingEvents();
    static int VerboseValue();
    static bool CheckVerboseValue(enVerbose current) { return VerboseValue() >= current; }
};

/// Marks the scene from which the engine itself must collect nothing. Ours never does, so it needs no hook.
class AnalyticsDisabler final : public Component {};

}  // namespace ringlets
