#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ringlets::bake {

/// Calls `work` with 0 .. count - 1 on several threads. When all have ended, throws the first failure.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// Runs a program without a shell, one at a time for each core. Throws with what it printed if it fails.
void RunProgram(const std::vector<std::string>& command);

}  // namespace ringlets::bake
