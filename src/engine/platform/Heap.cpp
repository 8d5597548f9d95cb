#include "engine/platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace ringlets {

void PrepareHeap() {
#ifdef __GLIBC__
    constexpr int kReserve = 384 << 20;  // bytes of addresses; memory is taken only as it is used
    constexpr int kHugePage = 2 << 20;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_ARENA_MAX, 1);  // or each thread that decodes a sound would keep its own leftovers
    mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
    void* reserve = std::aligned_alloc(kHugePage, kReserve);
    if (reserve) madvise(reserve, kReserve, MADV_HUGEPAGE);
    std::free(reserve);
#endif
}

}  // namespace ringlets
