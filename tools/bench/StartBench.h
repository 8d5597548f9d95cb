#pragma once

#include <string_view>

#include "engine/platform/Files.h"

namespace ringlets {

/// The argument with which the bench starts itself to have a new process to time.
inline constexpr std::string_view kFirstFrameArgument = "--first-frame";

/// Prints `first_frame_ms`, from the start of a process until it has drawn.
void BenchStart();
[[noreturn]] void DrawFirstFrameAndExit(const Path& dataFolder);

}  // namespace ringlets
