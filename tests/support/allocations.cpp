/*
 * Replaces the global operator new to count its calls for each thread, so a test can compare the
 * count before and after some code.
 */
#include "tests/support/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t count = 0;
}

size_t kitchen::test::allocations() { return count; }

#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++count;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
#endif
