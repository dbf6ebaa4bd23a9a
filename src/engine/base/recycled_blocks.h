/// Memory for small objects that come and go many times a frame, such as routine frames: a freed block is
/// kept for the next one of its size instead of going back to the heap, so a fight that has warmed up makes
/// no heap allocation for them. Main thread only.
#pragma once

#include <cstddef>

namespace cog::RecycledBlocks {

/// At least `size` bytes, aligned as `operator new` aligns.
void* Take(std::size_t size);
/// `size` is the one that the block was taken with.
void Give(void* block, std::size_t size) noexcept;

}  // namespace cog::RecycledBlocks
