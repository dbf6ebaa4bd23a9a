#include "engine/base/recycled_blocks.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace cog::RecycledBlocks {
namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kClasses = kLargest / kStep;

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

/// The freed blocks of a size class, and how many it has made.
struct SizeClass {
    std::vector<void*> spare;
    std::size_t made = 0;
};

class Spares {
public:
    SizeClass& Of(std::size_t size) { return byClass_[ClassOf(size)]; }

private:
    std::array<SizeClass, kClasses> byClass_;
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
    SizeClass& sizeClass = TheSpares().Of(size);
    if (sizeClass.spare.empty()) {
        // As many again as were made: a crowd that sets a new high of routines at once makes blocks in a few
        // frames rather than in every frame that passes the last high by one. The list gets room for every
        // block, so that giving one back costs nothing.
        const std::size_t more = std::max<std::size_t>(sizeClass.made, 1);
        sizeClass.spare.reserve(sizeClass.made + more);
        for (std::size_t i = 0; i < more; ++i)
            sizeClass.spare.push_back(::operator new((ClassOf(size) + 1) * kStep));
        sizeClass.made += more;
    }
    void* block = sizeClass.spare.back();
    sizeClass.spare.pop_back();
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!IsRecycled(size)) return ::operator delete(block);
    try {
        TheSpares().Of(size).spare.push_back(block);
    } catch (const std::bad_alloc&) {
        ::operator delete(block);
    }
}

}  // namespace cog::RecycledBlocks
