#pragma once

#include <string_view>

namespace ringlets {

/// Shows the text in a small window of its own with one button, and returns once it is closed. For what
/// a player must hear when the game cannot open its own window. False when there is no display.
bool ShowMessageWindow(std::string_view title, std::string_view text);

}  // namespace ringlets
