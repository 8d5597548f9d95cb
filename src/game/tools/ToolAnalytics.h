#pragma once

#include "game/common/Constants.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

/// Reports that the player has taken up a tool.
inline void LogToolUse(std::string_view label,
                       AnalyticsManager::enVerbose level = AnalyticsManager::VERBOSE) {
    AnalyticsManager::LogEvent(Constants::ANALYTICS_EVENT_GAME, Constants::ANALYTICS_EVENT_TOOL, label,
                               level);
}

}  // namespace ringlets
