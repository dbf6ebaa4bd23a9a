#include "engine/platform/heap.h"

#include <cstdlib>  // Says whether this is the GNU C library.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cog {
namespace {

/// Below the raster of a middling picture: rasters made on the worker threads are freed into those threads'
/// heaps, where anything under the threshold lingers after the frame that made it.
constexpr int kOwnMappingFrom = 256 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // By default the threshold rises to the largest block freed so far, up to 32 MiB, and twice that is
    // then kept free at the top of the heap. At home in its window, once the scene's rasters had come and
    // gone, the game stayed at 290 MiB resident; with a fixed threshold, at 190 MiB. The autoplayer, which
    // rasterises on the same workers, stays near 41 MiB with it and grew to 106-136 MiB without.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace cog
