/// Finds room on the device's textures for the bitmaps of the atlas.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/graphics_device.h"

namespace cog {

/// Where a bitmap lies on a texture.
struct TextureSlot {
    TextureId texture = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
    /// Too large to share a page.
    bool alone = false;
};

/// Packs rectangles along the outline of those placed so far, each where its top comes lowest: pictures of
/// every height and letters of every size share a page with little room lost between them.
class SkylinePacker {
public:
    SkylinePacker(int width, int height) : width_(width), height_(height), skyline_{{0, 0, width}} {}

    std::optional<PixelRect> Place(int rectWidth, int rectHeight);

private:
    /// A stretch of the outline: from `x`, `width` columns are in use down to row `y`.
    struct Span {
        int x = 0, y = 0, width = 0;
    };

    void Raise(int x, int width, int y);

    int width_;
    int height_;
    /// Left to right, covering the page's width, no two neighbours at one height.
    std::vector<Span> skyline_;
};

class TexturePages {
public:
    explicit TexturePages(GraphicsDevice& device) : device_(device) {}
    ~TexturePages() { Reset(pageWidth_, pageHeight_); }
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;

    /// Frees every texture; later pages have this size, except that the first is only as wide as it is high,
    /// as a scene seldom fills more, until a scene outgrows it.
    void Reset(int width, int height);
    /// The same, keeping the slots that are alone on their textures.
    void ResetPages(int width, int height);
    /// Before the first page is made: it holds about that many pixels of shared bitmaps with room to spare
    /// for what comes later, rather than being of the full height. Once it is full another like it follows.
    void SizeFirstPageFor(long pixels);
    /// A bitmap that shares a page goes on the newest page with room for it: once a page is full, what comes
    /// next (a zoom's new steps, the letters of a text shown at a new size) stays together on the next one
    /// rather than filling the full page's gaps, where it would split every figure and text between pages.
    TextureSlot Add(const Bitmap& bitmap);
    /// The same for a bitmap that is not large, given its repeated edge already (`WithRepeatedEdge`).
    TextureSlot AddPadded(const Bitmap& padded);
    /// The same for a bitmap that shares a page, only where a page in use has room for it: none is made.
    std::optional<TextureSlot> AddIfRoom(const Bitmap& bitmap);
    /// Whether a bitmap of that size gets a texture of its own.
    bool IsLarge(int width, int height) const;
    /// A texture of its own for a large bitmap of that size, to be filled with `UploadRows`, so that the
    /// whole bitmap need never be held at once.
    TextureSlot AddAlone(int width, int height);
    void UploadRows(const TextureSlot& slot, int firstRow, const Bitmap& rows);
    /// Frees a slot that is alone on its texture.
    void Remove(const TextureSlot& slot);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// The page that bitmaps go on now, or 0 before there is one.
    TextureId NewestPage() const { return pages_.empty() ? 0 : pages_.back().texture; }
    /// The room on every page but the last, which is what a repack could do without.
    long RoomOnFewerPages() const;
    /// The narrow first page has spilled onto a wider one, or short pages onto more rows than one of the full
    /// height has: from a repack on, all goes on pages of the full width, or of the full height.
    bool Outgrown() const;

private:
    struct Page {
        TextureId texture;
        int width;
        int height;
        SkylinePacker packer;
    };

    std::optional<TextureSlot> TryAdd(Page& page, const Bitmap& padded);
    std::optional<TextureSlot> TryPages(const Bitmap& padded);
    /// The size of the page that comes next for a bitmap that no page has room for.
    std::pair<int, int> NextPageSize(int paddedWidth);

    GraphicsDevice& device_;
    int pageWidth_ = 2048;
    int pageHeight_ = 2048;
    int firstPageHeight_ = 2048;
    std::vector<Page> pages_;
    bool narrowFirst_ = true;
    std::vector<TextureId> loneTextures_;
};

}  // namespace cog
