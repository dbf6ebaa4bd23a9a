/// A colour with channels from 0 to 1, and its hexadecimal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cog {

// Nothing here clamps, so arithmetic can leave the range 0 to 1. A default colour is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "rrggbb" or "rrggbbaa", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    /// "RRGGBBAA".
    std::string ToHex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is subtracted too: the difference of two opaque colours has alpha 0.
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well, so half of an opaque colour is also half transparent; WithAlpha can
    // put it back.
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    // Compares floats exactly, so rounding can make a computed colour differ from a constant.
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
// Not pure yellow: green is 235/255 and blue 4/255.
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
}  // namespace colors

}  // namespace cog
