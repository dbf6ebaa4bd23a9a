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
    if (rectWidth > width_) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= rectHeight && shelf.used + rectWidth <= width_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int snugHeight = (rectHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool wasteful = !best || best->height > snugHeight * 3 / 2;
    if (wasteful && top_ + snugHeight <= height_) {
        best = &shelves_.emplace_back(Shelf{top_, snugHeight, 0});
        top_ += snugHeight;
    }
    if (!best) return std::nullopt;
    best->used += rectWidth;
    return PixelRect{best->used - rectWidth, best->y, rectWidth, rectHeight};
}

void TexturePages::Reset(int width, int height) {
    for (const TextureId texture : loneTextures_) device_.DestroyTexture(texture);
    loneTextures_.clear();
    narrowFirst_ = true;
    ResetPages(width, height);
}

void TexturePages::ResetPages(int width, int height) {
    for (const Page& page : pages_) device_.DestroyTexture(page.texture);
    pages_.clear();
    pageWidth_ = width;
    pageHeight_ = height;
}

bool TexturePages::IsLarge(int width, int height) const {
    return width * height > pageWidth_ * pageHeight_ / kLargestShareOfPage || width > pageWidth_ * 3 / 4 ||
           height > pageHeight_ / 4;
}

TextureSlot TexturePages::Add(const Bitmap& bitmap) {
    if (IsLarge(bitmap.width, bitmap.height)) {
        const TextureSlot slot = AddAlone(bitmap.width, bitmap.height);
        UploadRows(slot, 0, bitmap);
        return slot;
    }

    const Bitmap padded = WithRepeatedEdge(bitmap);
    if (const auto slot = TryPages(padded)) return *slot;
    const int firstWidth = std::min(pageWidth_, pageHeight_);
    if (!pages_.empty()) narrowFirst_ = false;
    const int width = pages_.empty() && narrowFirst_ && padded.width <= firstWidth ? firstWidth : pageWidth_;
    pages_.push_back(
        {device_.CreateTexture(width, pageHeight_), width, pageHeight_, ShelfPacker(width, pageHeight_)});
    return TryAdd(pages_.back(), padded).value();
}

std::optional<TextureSlot> TexturePages::AddIfRoom(const Bitmap& bitmap) {
    if (IsLarge(bitmap.width, bitmap.height)) return std::nullopt;
    return TryPages(WithRepeatedEdge(bitmap));
}

std::optional<TextureSlot> TexturePages::TryPages(const Bitmap& padded) {
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
        if (const auto slot = TryAdd(*page, padded)) return slot;
    }
    return std::nullopt;
}

long TexturePages::RoomOnFewerPages() const {
    long room = 0;
    for (std::size_t i = 1; i < pages_.size(); ++i)
        room += static_cast<long>(pages_[i - 1].width) * pages_[i - 1].height;
    return room;
}

void TexturePages::Remove(const TextureSlot& slot) {
    if (std::erase(loneTextures_, slot.texture) != 0) device_.DestroyTexture(slot.texture);
}

TextureSlot TexturePages::AddAlone(int width, int height) {
    const TextureId texture = loneTextures_.emplace_back(device_.CreateTexture(width, height));
    return {texture, 0, 0, 1, 1, true};
}

void TexturePages::UploadRows(const TextureSlot& slot, int firstRow, const Bitmap& rows) {
    device_.Upload(slot.texture, 0, firstRow, rows);
}

std::optional<TextureSlot> TexturePages::TryAdd(Page& page, const Bitmap& padded) {
    const std::optional<PixelRect> place = page.packer.Place(padded.width, padded.height);
    if (!place) return std::nullopt;
    device_.Upload(page.texture, place->x, place->y, padded);
    const PixelRect inner = Expanded(*place, -1);
    const auto across = [&](int x) { return static_cast<float>(x) / static_cast<float>(page.width); };
    const auto down = [&](int y) { return static_cast<float>(y) / static_cast<float>(page.height); };
    return TextureSlot{page.texture, across(inner.x), down(inner.y), across(inner.x + inner.width),
                       down(inner.y + inner.height)};
}

}  // namespace cog
