#include "engine/render/atlas/texture_pages.h"

#include <algorithm>
#include <utility>

#include "engine/render/atlas/bitmap_filters.h"

namespace cog {
namespace {

/// A bitmap larger than this share of a page gets a texture of its own.
constexpr int kLargestShareOfPage = 20;
/// A first page sized for the bitmaps that a scene starts with has room for this many times as many: the
/// rest of its pictures and letters come in its first seconds, a shop's cards, a popup's title.
constexpr long kRoomForLater = 4;
/// Its height is a whole number of these rows, and at least a quarter of a page, the tallest bitmap shared.
constexpr int kRowsSizedBy = 256;

}  // namespace

std::optional<PixelRect> SkylinePacker::Place(int rectWidth, int rectHeight) {
    std::optional<PixelRect> best;
    long bestWaste = 0;
    for (std::size_t first = 0; first < skyline_.size() && skyline_[first].x + rectWidth <= width_; ++first) {
        // Resting on the highest span under it, it leaves the room above the lower ones unused.
        int y = 0;
        for (std::size_t span = first, covered = 0; covered < static_cast<std::size_t>(rectWidth); ++span) {
            y = std::max(y, skyline_[span].y);
            covered += static_cast<std::size_t>(skyline_[span].width);
        }
        if (y + rectHeight > height_) continue;
        long waste = 0;
        for (std::size_t span = first, covered = 0; covered < static_cast<std::size_t>(rectWidth); ++span) {
            const int across = std::min(skyline_[span].width, rectWidth - static_cast<int>(covered));
            waste += static_cast<long>(across) * (y - skyline_[span].y);
            covered += static_cast<std::size_t>(skyline_[span].width);
        }
        const bool lower = !best || y < best->y || (y == best->y && waste < bestWaste);
        if (!lower) continue;
        best = PixelRect{skyline_[first].x, y, rectWidth, rectHeight};
        bestWaste = waste;
    }
    if (best) Raise(best->x, rectWidth, best->y + rectHeight);
    return best;
}

void SkylinePacker::Raise(int x, int width, int y) {
    const int end = x + width;
    std::vector<Span> raised;
    raised.reserve(skyline_.size() + 2);
    const auto append = [&](Span span) {
        if (!raised.empty() && raised.back().y == span.y) {
            raised.back().width += span.width;
        } else {
            raised.push_back(span);
        }
    };
    bool placed = false;
    for (const Span& span : skyline_) {
        const int spanEnd = span.x + span.width;
        if (spanEnd <= x) {
            append(span);
            continue;
        }
        if (span.x < x) append({span.x, span.y, x - span.x});
        if (!std::exchange(placed, true)) append({x, y, width});
        if (spanEnd > end) append({std::max(span.x, end), span.y, spanEnd - std::max(span.x, end)});
    }
    skyline_ = std::move(raised);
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
    firstPageHeight_ = height;
}

void TexturePages::SizeFirstPageFor(long pixels) {
    if (!pages_.empty()) return;
    const int width = narrowFirst_ ? std::min(pageWidth_, pageHeight_) : pageWidth_;
    const long rows = pixels * kRoomForLater / width;
    const long sized = (rows + kRowsSizedBy - 1) / kRowsSizedBy * kRowsSizedBy;
    firstPageHeight_ = static_cast<int>(std::clamp<long>(sized, pageHeight_ / 4, pageHeight_));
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

    return AddPadded(WithRepeatedEdge(bitmap));
}

TextureSlot TexturePages::AddPadded(const Bitmap& padded) {
    if (const auto slot = TryPages(padded)) return *slot;
    const auto [width, height] = NextPageSize(padded.width);
    pages_.push_back({device_.CreateTexture(width, height), width, height, SkylinePacker(width, height)});
    return TryAdd(pages_.back(), padded).value();
}

std::pair<int, int> TexturePages::NextPageSize(int paddedWidth) {
    if (pages_.empty()) {
        const int firstWidth = std::min(pageWidth_, pageHeight_);
        return {narrowFirst_ && paddedWidth <= firstWidth ? firstWidth : pageWidth_, firstPageHeight_};
    }
    // Short pages take no more memory together than one of the full height until they are outgrown, and
    // need no repack until then.
    const Page& first = pages_.front();
    if (first.height < pageHeight_ && paddedWidth <= first.width) return {first.width, first.height};
    narrowFirst_ = false;
    return {pageWidth_, pageHeight_};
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

bool TexturePages::Outgrown() const {
    if (pages_.size() < 2) return false;
    const Page& first = pages_.front();
    if (pages_.back().width > first.width) return true;
    const long rows = static_cast<long>(pages_.size()) * first.height;
    return first.height < pageHeight_ && rows > pageHeight_;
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
