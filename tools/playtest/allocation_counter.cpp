/*
 * Replaces the global allocation functions with malloc and free, and keeps a separate tally for
 * each thread.
 */
#include "playtest/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t count = 0;
}

std::int64_t cog::AllocationCount() { return count; }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++count;
    // malloc(0) may return null, which the throwing form below would report as out of memory.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
