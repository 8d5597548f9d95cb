/*
 * Keeps a local journal of analytics events, one JSON object to a line, and tells beforehand
 * whether the journal can be written.
 */
#include "services/analytics/FirebaseClient.h"

#include <fstream>

#include "engine/platform/Settings.h"

namespace ringlets {

namespace {

std::string JournalFile() {
    return TheSettings().Get("analyticsJournalFile");
}

}  // namespace

Task<FirebaseClient::DependencyStatus> FirebaseClient::CheckAndFixDependenciesAsync() {
    // An empty path means that no journal is wanted, which callers can tell apart from a path that
    // cannot be opened. The probe below opens for append, so it creates a missing file and leaves
    // earlier lines intact.
    if (JournalFile().empty()) co_return DependencyStatus::UnavailableDisabled;
    co_return std::ofstream{JournalFile(), std::ios::app} ? DependencyStatus::Available
                                                          : DependencyStatus::UnavailablePermission;
}

void FirebaseClient::LogEvent(const std::string& name, const AnalyticsProperties& parameters) {
    std::ofstream{JournalFile(), std::ios::app} << JsonText({{"name", name}, {"parameters", parameters}})
                                                << '\n';
}

}  // namespace ringlets
