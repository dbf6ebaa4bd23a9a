/*
 * Holds the longer rectangle and plane transform calculations.
 */
#include "engine/base/math.h"

namespace cog {

// Rectangles that do not meet give a min beyond max, which IsEmpty reports as empty.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 right = DirectionOf(degrees);
    // The y axis is the x axis turned a quarter: 90 degrees with scale (2, 1) gives about (0, 2)
    // and (-1, 0).
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values add up the farthest reach of the corners, whatever the rotation or
    // mirroring.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that the old origin maps back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace cog
