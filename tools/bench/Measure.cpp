/*
 * Replaces the global `new` and `delete` so that allocations can be counted, and asks the system
 * for processor time and memory.
 */
#include "Measure.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {

std::atomic<std::size_t> allocations;

}  // namespace

void* operator new(std::size_t size) {
    // Relaxed order is enough, since no other data depends on the count.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which would look like a lack of memory.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace ringlets {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::size_t AllocationCount() {
    return allocations;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Median(std::vector<double> values) {
    // An even count yields the upper middle, the third of four. The list must not be empty; being
    // a copy, it can be reordered.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace ringlets
