/// Vectors, rectangles, plane transforms and the small numeric helpers that game code leans on.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace cog {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kPixelsPerUnit = 100;

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Clamps `t` to 0..1; `Mix` does not.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Half to even.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

/// Wraps into 0..length, also from below.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }

/// In the plane: z is dropped, because it only orders drawing.
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance3D(Vec3 a, Vec3 b) { return Length(a - b); }

/// A vector too short to have a direction gives zero.
template <class V>
V Normalized(V v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : V{};
}

template <class V>
V MoveTowards(V from, V to, float maxStep) {
    const float gap = Length(to - from);
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

/// Degrees counter-clockwise from +x.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A transform of the plane, given by where it takes the axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 v) const {
        return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
    }
    Vec2 Apply(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    /// The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    /// A flattened transform has no inverse; it answers one that maps everything to the origin.
    Affine Inverse() const;

    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

}  // namespace cog
