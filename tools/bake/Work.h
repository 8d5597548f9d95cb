#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ringlets::bake {

/// Calls `work` with 0 .. count - 1 on several threads. When all have ended, throws the first failure.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// Runs a program without a shell, one at a time for each core. Throws with what it printed if it fails.
void RunProgram(const std::vector<std::string>& command);

/// Runs `work`, and puts `subject` before the message of what it throws.
auto About(const std::string& subject, const auto& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error{subject + ": " + error.what()};
    }
}

}  // namespace ringlets::bake
