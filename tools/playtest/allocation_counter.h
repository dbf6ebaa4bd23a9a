/// Counts heap allocations, by replacing the global `operator new` of the program that links this.
#pragma once

#include <cstdint>

namespace cog {

/// Made so far by the calling thread.
std::int64_t AllocationCount();

}  // namespace cog
