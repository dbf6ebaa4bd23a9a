// Pictures and glyphs on the device, rasterised on first use at about the size they are shown.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_map>

#include "engine/render/atlas/texture_pages.h"

namespace cog {

class FontFace;
class SvgDocument;

enum class PictureVariant : std::uint8_t { Plain, Grey, Silhouette };

struct AtlasImage {
    TextureSlot slot;
    /// What the slot covers, y down: for a picture its own pixels from its top left, for a glyph
    /// fractions of the font size from the pen.
    glm::vec2 topLeft{};
    glm::vec2 bottomRight{};

    bool Empty() const { return topLeft == bottomRight; }
};

/// What it returns holds until the next `BeginFrame`.
class Atlas {
public:
    static constexpr int kWholePicture = -1;

    explicit Atlas(GraphicsDevice& device) : pages(device) {}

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

    float BaseScale() const { return baseScale; }
    int PageCount() const { return pages.PageCount(); }
    int ImageCount() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        AtlasImage image;
        int area = 0;
        int lastShown = 0;
    };

    const AtlasImage* Find(std::uint64_t key);
    const AtlasImage* FindNear(std::uint64_t source, float wantedStep);
    const AtlasImage& Add(std::uint64_t key, const Bitmap& bitmap, glm::vec2 topLeft, glm::vec2 bottomRight);
    void DropUnused();

    TexturePages pages;
    std::unordered_map<std::uint64_t, Entry> entries;
    float baseScale = 1;
    int frame = 0;
    int pagesAfterClear = 0;
};

}  // namespace cog
