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
    /// What its shapes can cover, in the view box's units; none when they are not all understood.
    std::optional<Rect> bounds;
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
    /// The pixels of the picture at `width` by `height` that the part may touch; none when its shapes are not
    /// all understood.
    std::optional<PixelRect> PartArea(const SvgPart& part, int width, int height) const;
    /// The smallest corner of the picture at `width` by `height`, from its top left and at least `right` by
    /// `bottom` pixels, whose view box keeps the whole picture's scale to the last bit, so that the
    /// rasteriser draws a part there exactly as in the whole picture.
    PixelRect ExactCorner(int width, int height, int right, int bottom) const;
    /// The part alone in that corner.
    std::string ComposePartCorner(const SvgPart& part, int width, int height, const PixelRect& corner) const;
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
