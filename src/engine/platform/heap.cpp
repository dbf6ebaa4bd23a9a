#include "engine/platform/heap.h"

#include <cstdlib>  // Says whether this is the GNU C library.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cog {
namespace {

/// Above the blocks that frames allocate and free again and again, below the raster of any large picture.
constexpr int kOwnMappingFrom = 1 << 20;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // By default the threshold rises to the largest block freed so far, up to 32 MiB, and twice that is
    // then kept free at the top of the heap. At home in its window, once the scene's rasters had come and
    // gone, the game stayed at 290 MiB resident; with a fixed threshold, at 190 MiB.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace cog
