/// The changes that pictures and glyphs go through on their way into the atlas.
#pragma once

#include "engine/platform/bitmap.h"

namespace cog {

/// The smallest rectangle that holds everything visible.
PixelRect VisibleBounds(const Bitmap& bitmap);

PixelRect Expanded(PixelRect rect, int margin);

/// `area` may reach outside the bitmap, where it is clear.
Bitmap Cropped(const Bitmap& bitmap, PixelRect area);

/// One pixel larger on each side, repeating the edge, so that filtering never reads a neighbour.
Bitmap WithRepeatedEdge(const Bitmap& bitmap);

void MakeGrey(Bitmap& bitmap);
void MakeSilhouette(Bitmap& bitmap);

/// A white shape grown by `radius` pixels all round, within the same bounds.
Bitmap Dilated(const Bitmap& shape, float radius);

}  // namespace cog
