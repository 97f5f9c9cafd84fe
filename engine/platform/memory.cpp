#include "engine/platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <memory>

namespace kitchen {

#ifdef __GLIBC__
void returnLargeBlocksAtOnce() {
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
}
void returnFreeMemory() { malloc_trim(0); }

void expectToFill(void* block, size_t bytes) {
    constexpr size_t page = 4096, worthwhile = 256 << 10;
    if (!std::align(page, worthwhile, block, bytes)) return;
    // Both are only advice: where the system refuses, the pages come one by one as before.
    for (int advice : {MADV_HUGEPAGE, MADV_POPULATE_WRITE}) madvise(block, bytes / page * page, advice);
}
#else
void expectToFill(void*, size_t) {}
void returnLargeBlocksAtOnce() {}
void returnFreeMemory() {}
#endif

} // namespace kitchen
