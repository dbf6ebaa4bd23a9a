/// How the program's heap gives memory back to the system.
#pragma once

namespace cog {

/// Large blocks, such as a picture being rasterised, get mappings of their own from now on, which go back to
/// the system as soon as they are freed.
void ReturnLargeBlocksWhenFreed();

}  // namespace cog
