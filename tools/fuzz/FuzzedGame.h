#pragma once

#include <cstdint>
#include <span>

#include "drive/Driver.h"

namespace ringlets {

/// The game off screen, booted once for all the inputs of a fuzzer, in a fresh data folder. A damaged
/// document is to be reported in the log, so no logged error stops it: only a crash, a leak or
/// undefined behaviour does.
Driver& FuzzedGame(const std::string& scene);

/// The bytes as a text.
std::string_view AsText(std::span<const std::uint8_t> data);

}  // namespace ringlets
