/// A handle to a picture in assets/art/. It costs nothing to copy, and nothing is rasterised until it is
/// drawn.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

namespace cog {

struct Picture;

class Sprite {
public:
    Sprite() = default;
    /// "ui/panel" is assets/art/ui/panel.svg. Throws DataError when it is missing or malformed.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for none.
    std::string_view Name() const;
    /// In pixels of the 1080-wide screen.
    Vec2 Size() const;
    /// A fraction of the size, from the bottom left.
    Vec2 Pivot() const;
    /// The nine-slice borders in pixels: left, top, right, bottom. All 0 when it has none.
    std::array<float, 4> Borders() const;
    /// A rectangle of that size with the pivot at the origin.
    Rect RectOfSize(Vec2 size) const;

    const Picture* picture() const { return picture_; }

private:
    const Picture* picture_ = nullptr;
};

}  // namespace cog
