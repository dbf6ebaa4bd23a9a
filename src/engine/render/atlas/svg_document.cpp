/*
 * Takes an SVG document apart and writes new ones from its pieces. The constructor reads the root
 * tag, gathers the shared definitions and attributes, and keeps the other top-level elements as
 * parts. The composing methods wrap one part, or all without a skin, in a fresh root from Open
 * that carries those shared pieces at a new size. ExactCorner and ComposePartCorner work as a
 * pair: the first picks a size that keeps the scale, the second finds the view box that belongs to
 * it.
 */
#include "engine/render/atlas/svg_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/render/atlas/svg_bounds.h"
#include "engine/render/atlas/svg_tags.h"

namespace cog {
namespace {

using std::string_view;
using svg::Attribute;
using svg::EndOfElement;
using svg::ForEachAttribute;
using svg::NextTag;
using svg::Tag;

constexpr std::array<string_view, 3> kDefinitions{"defs", "linearGradient", "radialGradient"};
// Open writes these itself for each size; copying the root's own as well would put an attribute
// twice on one tag, which is malformed XML.
constexpr std::array<string_view, 4> kSizeAttributes{"width", "height", "viewBox", "preserveAspectRatio"};
/// Pixels of room around a part's shapes, for the rasteriser's smoothing of their edges.
constexpr int kPartRoom = 2;
constexpr int kLengthNudges = 4;

int NextId() {
    // Atomic, so documents read on several threads at once still get different numbers.
    static std::atomic<int> last = 0;
    return ++last;
}

bool IsAmong(string_view name, std::span<const string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// An absent or empty attribute gives none, which lets callers fall back with value_or, while one
// with too few numbers throws. What follows the last number needed is not read: "24px" gives 24
// for a single number.
template <std::size_t Count>
std::optional<std::array<float, Count>> Numbers(const Tag& tag, string_view name) {
    const std::string value = Attribute(tag, name);
    if (value.empty()) return std::nullopt;
    std::array<float, Count> numbers{};
    const char* next = value.data();
    const char* end = next + value.size();
    for (float& number : numbers) {
        while (next != end && (*next == ' ' || *next == ',')) ++next;
        const auto result = std::from_chars(next, end, number);
        if (result.ec != std::errc{})
            throw std::runtime_error(fmt::format("{} needs {} number(s)", name, Count));
        next = result.ptr;
    }
    return numbers;
}

std::optional<Vec2> Point(const Tag& tag, string_view name) {
    const auto numbers = Numbers<2>(tag, name);
    if (!numbers) return std::nullopt;
    return Vec2((*numbers)[0], (*numbers)[1]);
}

Vec2 SizeOf(const Tag& root) {
    const auto width = Numbers<1>(root, "width");
    const auto height = Numbers<1>(root, "height");
    // Written as not greater than zero, so that a NaN is refused too.
    if (!width || !height || !((*width)[0] > 0) || !((*height)[0] > 0)) {
        throw std::runtime_error("<svg> needs a width and a height");
    }
    return {(*width)[0], (*height)[0]};
}

SvgPart ReadPart(const Tag& tag, string_view markup, string_view rootTag) {
    return {.id = Attribute(tag, "id"),
            .parent = Attribute(tag, "data-parent"),
            .ridesOn = Attribute(tag, "data-bone"),
            .skin = Attribute(tag, "data-skin"),
            .joint = Point(tag, "data-joint"),
            .markup = std::string(markup),
            .bounds = ShapeBounds(markup, rootTag)};
}

/// The rasteriser scales a view box by its pixels over its length, in single precision. A length for `pixels`
/// that gives the scale that `wholePixels` over `wholeLength` gives; the pixels grow until one is found,
/// up to the whole.
std::pair<int, float> ExactLength(int pixels, int wholePixels, float wholeLength) {
    const float scale = static_cast<float>(wholePixels) / wholeLength;
    // For 50 of 100 pixels over a length of 200 the scale is 0.5, and a length of 100 gives it at
    // once. Where rounding misses it, neighbouring floats are tried, longer if the scale came out
    // too large and shorter if too small, before a pixel is added. For 0 pixels the quotient is
    // NaN, which equals nothing, so the search moves on to 1.
    for (; pixels < wholePixels; ++pixels) {
        float length = static_cast<float>(pixels) / scale;
        for (int nudge = 0; nudge < kLengthNudges; ++nudge) {
            const float got = static_cast<float>(pixels) / length;
            if (got == scale) return {pixels, length};
            length = std::nextafter(length, got > scale ? std::numeric_limits<float>::max() : 0.0f);
        }
    }
    return {wholePixels, wholeLength};
}

}  // namespace

SvgDocument::SvgDocument(const std::string& text) : id_(NextId()) {
    const Tag root = NextTag(text, 0);
    if (root.name != "svg" || !root.opens) throw std::runtime_error("the root is not <svg>");
    size_ = SizeOf(root);
    pivot_ = Point(root, "data-pivot").value_or(size_ / 2.0f);
    slice_ = Numbers<4>(root, "data-slice").value_or(slice_);
    viewBox_ = Attribute(root, "viewBox");
    if (viewBox_.empty()) viewBox_ = fmt::format("0 0 {} {}", size_.x, size_.y);
    view_ = Numbers<4>(root, "viewBox").value_or(std::array{0.0f, 0.0f, size_.x, size_.y});
    ForEachAttribute(root, [&](string_view name, string_view value) {
        if (!IsAmong(name, kSizeAttributes)) inheritedAttributes_ += fmt::format(" {}=\"{}\"", name, value);
    });
    if (root.closes) return;

    Tag tag = NextTag(text, root.end);
    while (tag.opens) {
        // Going on from the end of the element keeps what is nested in it inside its markup, so
        // that only top-level elements become parts.
        const std::size_t end = EndOfElement(text, tag);
        const string_view markup = string_view(text).substr(tag.begin, end - tag.begin);
        if (IsAmong(tag.name, kDefinitions)) {
            definitions_ += markup;
        } else {
            parts_.push_back(
                ReadPart(tag, markup, string_view(text).substr(root.begin, root.end - root.begin)));
        }
        tag = NextTag(text, end);
    }
    // The loop stops at the first closing tag on the top level, which has to be the root's.
    if (tag.name != "svg") throw std::runtime_error(fmt::format("</{}> closes nothing", tag.name));
}

// Leaves the root open: the caller adds the content and the closing tag. Without a kept aspect
// ratio each axis is scaled by itself, which PartArea relies on.
std::string SvgDocument::Open(int width, int height, const std::string& viewBox) const {
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"{}>{})", width,
                       height, viewBox, inheritedAttributes_, definitions_);
}

std::string SvgDocument::Content(const SvgPart* part) const {
    if (part) return part->markup;
    std::string content;
    for (const SvgPart& each : parts_) {
        if (each.skin.empty()) content += each.markup;
    }
    return content;
}

std::string SvgDocument::Compose(int width, int height) const {
    return Open(width, height, viewBox_) + Content(nullptr) + "</svg>";
}

std::string SvgDocument::ComposePart(const SvgPart& part, int width, int height) const {
    return Open(width, height, viewBox_) + Content(&part) + "</svg>";
}

std::optional<PixelRect> SvgDocument::PartArea(const SvgPart& part, int width, int height) const {
    if (!part.bounds) return std::nullopt;
    const auto [left, top, viewWidth, viewHeight] = view_;
    const Vec2 scale(static_cast<float>(width) / viewWidth, static_cast<float>(height) / viewHeight);
    const Vec2 from = (part.bounds->min - Vec2(left, top)) * scale;
    const Vec2 to = (part.bounds->max - Vec2(left, top)) * scale;
    // With edges at 10.4 and 20.3, the left becomes 10 - 2 = 8 and the right 20 + 3 = 23; the
    // right is exclusive, hence the extra 1. Clamping leaves a part that lies beside the picture a
    // width of 0.
    const auto pixel = [](float at, int room, int size) {
        return std::clamp(static_cast<int>(std::floor(at)) + room, 0, size);
    };
    const int x = pixel(from.x, -kPartRoom, width), y = pixel(from.y, -kPartRoom, height);
    const int right = pixel(to.x, kPartRoom + 1, width), bottom = pixel(to.y, kPartRoom + 1, height);
    return PixelRect{x, y, right - x, bottom - y};
}

PixelRect SvgDocument::ExactCorner(int width, int height, int right, int bottom) const {
    // A view box in whole numbers reads the same in any parser, so its scale is known to the last bit.
    if (std::ranges::any_of(view_, [](float number) { return number != std::round(number); }))
        return {0, 0, width, height};
    return {0, 0, ExactLength(right, width, view_[2]).first, ExactLength(bottom, height, view_[3]).first};
}

std::string SvgDocument::ComposePartCorner(const SvgPart& part, int width, int height,
                                           const PixelRect& corner) const {
    const auto [left, top, viewWidth, viewHeight] = view_;
    // The corner must come from ExactCorner for the same width and height. Its pixel count then
    // already passes the test in ExactLength, which returns the matching length at that count
    // instead of moving on to a larger one.
    const float across = ExactLength(corner.width, width, viewWidth).second;
    const float down = ExactLength(corner.height, height, viewHeight).second;
    // Nine significant digits are enough for a float to be read back unchanged.
    return Open(corner.width, corner.height, fmt::format("{} {} {:.9g} {:.9g}", left, top, across, down)) +
           Content(&part) + "</svg>";
}

std::string SvgDocument::ComposeArea(const SvgPart* part, int width, int height,
                                     const PixelRect& area) const {
    // The area's own pixels are its user space, and the picture is moved and scaled into it.
    const auto [left, top, viewWidth, viewHeight] = view_;
    const double across = width / static_cast<double>(viewWidth);
    const double down = height / static_cast<double>(viewHeight);
    // With 100 units drawn at 200 pixels and an area that starts at x = 50, unit 30 lands on 60 -
    // 50 = 10. The raw string has its own delimiter because the text holds a bracket followed by a
    // quote, which would end a plain one.
    return fmt::format(R"svg({}<g transform="translate({} {}) scale({} {})">{}</g></svg>)svg",
                       Open(area.width, area.height, fmt::format("0 0 {} {}", area.width, area.height)),
                       -left * across - area.x, -top * down - area.y, across, down, Content(part));
}

}  // namespace cog
