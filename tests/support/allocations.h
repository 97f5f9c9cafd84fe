#pragma once

#include <cstddef>

namespace kitchen::test {

/// The address sanitizer needs its own operator new, so nothing is counted under it.
#ifdef __SANITIZE_ADDRESS__
constexpr bool countsAllocations = false;
#else
constexpr bool countsAllocations = true;
#endif

/// How often this thread has called operator new.
size_t allocations();

} // namespace kitchen::test
