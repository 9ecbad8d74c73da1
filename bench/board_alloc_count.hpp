#pragma once
#include <cstddef>

namespace pf::bench {

// Heap allocations made by this process so far (operator new is counted in this binary).
size_t AllocationCount();

}  // namespace pf::bench
