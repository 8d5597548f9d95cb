#pragma once

#include <string>

#include "framework/lifecycle/AnalyticsProvider.h"

namespace ringlets {

/// The place of the second analytics library. It sends nothing: each event becomes a line of JSON in
/// the file that the setting "analyticsJournalFile" names.
class FirebaseClient {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailablePermission };

    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static void LogEvent(const std::string& name, const AnalyticsProperties& parameters);
};

}  // namespace ringlets
