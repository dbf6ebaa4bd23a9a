#include "engine/render/atlas/texture_pages.h"

#include <algorithm>

#include "engine/render/atlas/bitmap_filters.h"

namespace cog {
namespace {

/// Shelf heights are rounded up to this, so that glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 8;
/// A bitmap larger than this share of a page gets a texture of its own.
constexpr int kLargestShareOfPage = 20;

}  // namespace

std::optional<PixelRect> ShelfPacker::Place(int rectWidth, int rectHeight) {
    if (rectWidth > width) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= rectHeight && shelf.used + rectWidth <= width;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int snugHeight = (rectHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool wasteful = !best || best->height > snugHeight * 3 / 2;
    if (wasteful && top + snugHeight <= height) {
        best = &shelves.emplace_back(Shelf{top, snugHeight, 0});
        top += snugHeight;
    }
    if (!best) return std::nullopt;
    best->used += rectWidth;
    return PixelRect{best->used - rectWidth, best->y, rectWidth, rectHeight};
}

void TexturePages::Reset(int width, int height) {
    for (const Page& page : pages) device.DestroyTexture(page.texture);
    for (const TextureId texture : loneTextures) device.DestroyTexture(texture);
    pages.clear();
    loneTextures.clear();
    pageWidth = width;
    pageHeight = height;
}

TextureSlot TexturePages::Add(const Bitmap& bitmap) {
    const bool large = bitmap.width * bitmap.height > PageArea() / kLargestShareOfPage ||
                       bitmap.width > pageWidth * 3 / 4 || bitmap.height > pageHeight / 4;
    if (large) return AddAlone(bitmap);

    const Bitmap padded = WithRepeatedEdge(bitmap);
    for (Page& page : pages) {
        if (const auto slot = TryAdd(page, padded)) return *slot;
    }
    pages.push_back({device.CreateTexture(pageWidth, pageHeight), ShelfPacker(pageWidth, pageHeight)});
    return TryAdd(pages.back(), padded).value();
}

void TexturePages::Remove(const TextureSlot& slot) {
    if (std::erase(loneTextures, slot.texture) != 0) device.DestroyTexture(slot.texture);
}

TextureSlot TexturePages::AddAlone(const Bitmap& bitmap) {
    const TextureId texture = loneTextures.emplace_back(device.CreateTexture(bitmap.width, bitmap.height));
    device.Upload(texture, 0, 0, bitmap);
    return {texture, 0, 0, 1, 1, true};
}

std::optional<TextureSlot> TexturePages::TryAdd(Page& page, const Bitmap& padded) {
    const std::optional<PixelRect> place = page.packer.Place(padded.width, padded.height);
    if (!place) return std::nullopt;
    device.Upload(page.texture, place->x, place->y, padded);
    const PixelRect inner = Expanded(*place, -1);
    const auto across = [&](int x) { return static_cast<float>(x) / static_cast<float>(pageWidth); };
    const auto down = [&](int y) { return static_cast<float>(y) / static_cast<float>(pageHeight); };
    return TextureSlot{page.texture, across(inner.x), down(inner.y), across(inner.x + inner.width),
                       down(inner.y + inner.height)};
}

}  // namespace cog
