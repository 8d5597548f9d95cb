#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace ringlets {

/// The time on the wall since it was made, which takes in the disk and other threads.
class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The processor time that this thread has used, so that other programs do not count.
double ThreadMilliseconds();
/// How often `operator new` has been called.
std::size_t AllocationCount();
/// What the game and its libraries hold of the heap now.
double HeapMegabytes();
double PeakResidentMegabytes();
double Median(std::vector<double> values);

}  // namespace ringlets
