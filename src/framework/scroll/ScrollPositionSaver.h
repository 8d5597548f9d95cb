/*
 * Holds one position per name in application state, so that a view destroyed and built again can
 * find where it was.
 */
#pragma once

#include <limits>
#include <map>
#include <string>

#include "engine/core/AppState.h"

namespace ringlets {

/// Remembers, until the application ends, how far named views were scrolled.
class ScrollPositionSaver {
public:
    // An extreme value, because 0 and negative numbers are ordinary positions.
    static constexpr float kNotSaved = std::numeric_limits<float>::lowest();

    static float GetScrollPosition(const std::string& scrollName) {
        const auto& saved = AppState<ScrollPositionSaver>().positions;
        // Looks before reading, so that asking for an unknown name adds nothing.
        return saved.contains(scrollName) ? saved.at(scrollName) : kNotSaved;
    }
    static void SetScrollPosition(const std::string& scrollName, float position) {
        AppState<ScrollPositionSaver>().positions[scrollName] = position;
    }

private:
    std::map<std::string, float> positions;
};

}  // namespace ringlets
