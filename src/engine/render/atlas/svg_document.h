/// Reads what the engine needs from an SVG file: its size, pivot and borders, and its cut-out parts.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/bitmap.h"

namespace cog {

/// One top-level element. Points are pixels from the top left.
struct SvgPart {
    /// The bone that the part defines; empty when it only rides on one.
    std::string id;
    std::string parent;
    std::string ridesOn;
    std::string skin;
    std::optional<Vec2> joint;
    std::string markup;
};

class SvgDocument {
public:
    /// Throws when the text is malformed or uses something that the rasteriser would silently drop.
    explicit SvgDocument(const std::string& text);

    /// Different for every document read, so that what was drawn from it can be kept by this number.
    int Id() const { return id_; }
    Vec2 Size() const { return size_; }
    /// Pixels from the top left.
    Vec2 Pivot() const { return pivot_; }
    /// The nine-slice borders: left, top, right, bottom.
    const std::array<float, 4>& Slice() const { return slice_; }
    std::span<const SvgPart> Parts() const { return parts_; }

    /// A document of exactly that many pixels, showing every part that has no skin.
    std::string Compose(int width, int height) const;
    /// The same, showing one part alone.
    std::string ComposePart(const SvgPart& part, int width, int height) const;
    /// The `area` of the picture at `width` by `height` pixels, so that a large picture can be drawn in bands
    /// at once, or only where it shows. `part` is null for the whole picture.
    std::string ComposeArea(const SvgPart* part, int width, int height, const PixelRect& area) const;

private:
    std::string Open(int width, int height, const std::string& viewBox) const;
    std::string Content(const SvgPart* part) const;

    int id_;
    Vec2 size_{};
    Vec2 pivot_{};
    std::array<float, 4> slice_{};
    std::string viewBox_;
    /// The view box's left, top, width and height.
    std::array<float, 4> view_{};
    std::string inheritedAttributes_;
    std::string definitions_;
    std::vector<SvgPart> parts_;
};

}  // namespace cog
