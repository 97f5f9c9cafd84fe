#pragma once

#include <cstddef>

namespace kitchen {

/// Left to itself, the allocator learns to keep blocks the size of a picture, and tens of megabytes never go back to
/// the system. After this it keeps only small ones.
void returnLargeBlocksAtOnce();
/// Gives back the gaps that a scene has left in the heap.
void returnFreeMemory();
/// Says that a fresh block is about to be filled, which is far quicker than finding that out page by page.
void expectToFill(void* block, size_t bytes);

} // namespace kitchen
