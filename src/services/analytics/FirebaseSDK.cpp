/*
 * Passes events and exceptions on to FirebaseClient, each kind behind its own remote flag.
 * RefreshConfiguration reads both flags and then runs Init, which checks the client. Both flags
 * start as false, so nothing is forwarded before the first refresh.
 */
#include "services/analytics/FirebaseSDK.h"

#include "services/analytics/AmplitudeUtils.h"
#include "services/analytics/FirebaseClient.h"
#include "services/remote_config/RemoteConfigurationManger.h"

namespace ringlets {

namespace {

using DependencyStatus = FirebaseClient::DependencyStatus;

constexpr std::string_view EventEnabledFirebaseKey = "analytics_firebase_event";
constexpr std::string_view ExceptionEnableFirebaseKey = "analytics_firebase_exception";

// Spaces in the name become underscores, so "level done" is logged as "level_done".
void Forward(const std::string& evt, const AnalyticsProperties& parameters) {
    FirebaseClient::LogEvent(ReplaceAll(evt, " ", "_"), AsTexts(parameters));
}

}  // namespace

Task<bool> FirebaseSDK::Init() {
    // Success is remembered, so later refreshes skip the check. After a failure the next call
    // checks again, and the journal can still become available in the same session.
    if (Initialized) co_return true;
    const DependencyStatus status = co_await FirebaseClient::CheckAndFixDependenciesAsync();
    Initialized = status == DependencyStatus::Available;
    // Without its setting the library is off on purpose, which is no error.
    if (!Initialized && status != DependencyStatus::UnavailableDisabled) {
        LogError("Could not resolve all Firebase dependencies: ", EnumName(status));
    }
    co_return Initialized;
}

void FirebaseSDK::LogEvent(const std::string& evt, const AnalyticsProperties& parameters) {
    if (isFirebaseEventEnabled) Forward(evt, parameters);
}

void FirebaseSDK::LogException(const std::string& evt, const AnalyticsProperties& parameters) {
    if (isFirebaseExceptionEnabled) Forward(evt, parameters);
}

Task<> FirebaseSDK::RefreshConfiguration() {
    isFirebaseEventEnabled = RemoteValue<bool>(EventEnabledFirebaseKey);
    isFirebaseExceptionEnabled = RemoteValue<bool>(ExceptionEnableFirebaseKey);
    co_await Init();
}

}  // namespace ringlets
