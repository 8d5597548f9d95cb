#pragma once

#include <cstddef>
#include <vector>

namespace ringlets {

/// The processor time that this thread has used, so that other programs do not count.
double ThreadMilliseconds();
/// How often `operator new` has been called.
std::size_t AllocationCount();
double Median(std::vector<double> values);

}  // namespace ringlets
