#include "engine/platform/memory.h"

#include <malloc.h>

namespace kitchen {

#ifdef __GLIBC__
void returnLargeBlocksAtOnce() {
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
}
void returnFreeMemory() { malloc_trim(0); }
#else
void returnLargeBlocksAtOnce() {}
void returnFreeMemory() {}
#endif

} // namespace kitchen
