/// The changes that pictures and glyphs go through on their way into the atlas.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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

/// Rows of pixels kept as runs of one colour, none across the end of a row: large art is mostly flat fills
/// and smooth gradients across, and packs into a few per cent of its pixels.
class PackedRows {
public:
    /// Rows below those added so far, as wide as them.
    void Add(const Bitmap& rows);
    /// The rows in order, `bandRows` at a time (fewer at the end).
    void Unpack(int bandRows, const std::function<void(int firstRow, const Bitmap& rows)>& take) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return height_ == 0; }
    std::size_t Bytes() const { return lengths_.size() * (sizeof(std::uint32_t) + sizeof(Pixel)); }
    /// Whether they take at most a third of the bytes that they unpack into: large art packed so is worth
    /// keeping packed, to be unpacked rather than rasterised again.
    bool PackWell() const { return !Empty() && CanPackWell(height_); }
    /// Whether the rows of a picture `height` rows high, of which these are the first, can still pack well.
    bool CanPackWell(int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> lengths_;
    std::vector<Pixel> colours_;
};

}  // namespace cog
