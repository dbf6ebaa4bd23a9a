/// Pictures and glyphs on the device, rasterised on first use at about the size they are shown.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/render/atlas/texture_pages.h"

namespace cog {

class FontFace;
class SvgDocument;

enum class PictureVariant : std::uint8_t { Plain, Grey, Silhouette };

struct AtlasImage {
    TextureSlot slot;
    /// What the slot covers, y down: for a picture its own pixels from its top left, for a glyph
    /// fractions of the font size from the pen.
    Vec2 topLeft{};
    Vec2 bottomRight{};

    bool Empty() const { return topLeft == bottomRight; }
};

/// What it returns holds until the next `BeginFrame`.
class Atlas {
public:
    static constexpr int kWholePicture = -1;

    explicit Atlas(GraphicsDevice& device) : pages_(device) {}

    /// Drops what is no longer shown. `baseScale` is the screen pixels to a pixel of unscaled art.
    void BeginFrame(float baseScale);
    /// Starts afresh, so that a new scene's pictures pack onto one page.
    void Clear();

    /// `scale` is the screen pixels to a pixel of the picture. A part is trimmed to what it covers.
    const AtlasImage& Picture(const SvgDocument& document, int part, PictureVariant variant, float scale);
    /// `outline` grows the glyph by that fraction of the font size.
    const AtlasImage& Glyph(FontFace& font, char32_t character, float fontPixels, float outline);
    /// A small white square with a clear rim: solid in the middle, smooth across its edges.
    const AtlasImage& White();

    float BaseScale() const { return baseScale_; }
    int PageCount() const { return pages_.PageCount(); }
    int ImageCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        AtlasImage image;
        int area = 0;
        int lastShown = 0;
    };

    const AtlasImage* Find(std::uint64_t key);
    const AtlasImage* FindNear(std::uint64_t source, float wantedStep);
    const AtlasImage& Add(std::uint64_t key, const Bitmap& bitmap, Vec2 topLeft, Vec2 bottomRight);
    void DropUnused();

    TexturePages pages_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    float baseScale_ = 1;
    int frame_ = 0;
    int pagesAfterClear_ = 0;
};

}  // namespace cog
