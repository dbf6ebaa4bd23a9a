#include "engine/base/recycled_blocks.h"

#include <array>
#include <new>
#include <vector>

namespace cog::RecycledBlocks {
namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kClasses = kLargest / kStep;

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

/// The freed blocks of each size class.
class Spares {
public:
    std::vector<void*>& Of(std::size_t size) { return byClass_[ClassOf(size)]; }

private:
    std::array<std::vector<void*>, kClasses> byClass_;
};

// The sanitizers must see every block come and go to catch a use after its end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

// Never destroyed: routines held by statics give their frames back after every static has been torn down.
Spares& TheSpares() {
    static Spares* const spares = new Spares;
    return *spares;
}

bool IsRecycled(std::size_t size) { return kRecycle && size > 0 && size <= kLargest; }

}  // namespace

void* Take(std::size_t size) {
    if (!IsRecycled(size)) return ::operator new(size);
    std::vector<void*>& blocks = TheSpares().Of(size);
    if (blocks.empty()) return ::operator new((ClassOf(size) + 1) * kStep);
    void* block = blocks.back();
    blocks.pop_back();
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!IsRecycled(size)) return ::operator delete(block);
    try {
        TheSpares().Of(size).push_back(block);
    } catch (const std::bad_alloc&) {
        ::operator delete(block);
    }
}

}  // namespace cog::RecycledBlocks
