#pragma once

#include <optional>

#include "engine/platform/Input.h"

namespace ringlets {

inline constexpr int kJoystickButtonCount = 20;

/// None for a button beyond those that have keys.
constexpr std::optional<KeyCode> JoystickButton(int index) {
    if (index < 0 || index >= kJoystickButtonCount) return std::nullopt;
    return KeyCode{static_cast<int>(KeyCode::JoystickButton0) + index};
}

// A television remote counts as a joystick. Its arrows, like a joystick's hat, are the arrow keys.
inline constexpr KeyCode kRemoteMenuKey = *JoystickButton(0);
inline constexpr KeyCode kRemotePadKey = *JoystickButton(14);
inline constexpr KeyCode kRemotePlayPauseKey = *JoystickButton(15);

}  // namespace ringlets
