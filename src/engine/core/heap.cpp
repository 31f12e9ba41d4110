#include "engine/core/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace ostrel {

void prepareHeap() {
    // Only as much of it as gets used is ever resident.
    constexpr int kReserve = 128 << 20;
    constexpr int kHugePage = 2 << 20;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
    if (void* const reserve = std::aligned_alloc(kHugePage, kReserve)) {
        madvise(reserve, kReserve, MADV_HUGEPAGE);
        std::free(reserve);
    }
}

}  // namespace ostrel
