/*
 * Walks a part's markup tag by tag and grows one box around what its shapes can cover, erring
 * outward rather than following exact outlines. StrokeReach first finds one margin for the whole
 * part; Bounds then keeps a stack of transforms for the open elements, asks OwnBounds for a
 * shape's box in its own units, widens it by the margin and maps it into the picture. An unknown
 * element, transform or stroke length ends the walk without a box.
 */
#include "engine/render/atlas/svg_bounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <glm/common.hpp>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/atlas/svg_tags.h"

namespace cog {
namespace {

using std::string_view;

/// A miter join reaches out this many stroke widths at most: half the default miter limit of four.
constexpr float kDefaultMiterReach = 2;
/// Room for what rounding the arithmetic of a far-off point may add.
constexpr float kSlack = 1e-3f;

// These add nothing themselves, yet Bounds still walks what is inside them, so a shape in a g or
// even in defs counts. An element that is neither here nor a case of OwnBounds leaves the whole
// part without bounds.
constexpr std::array<string_view, 7> kWithoutShape{
    "g", "defs", "linearGradient", "radialGradient", "stop", "title", "desc"};

/// A growing box, empty until it holds a point.
struct Box {
    // The corners start at the opposite extremes, so the first point added becomes both of them.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void Add(Vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Add(const Rect& rect) {
        Add(rect.min);
        Add(rect.max);
    }
    bool Holds() const { return min.x <= max.x; }
    Rect AsRect() const { return {min, max}; }
};

/// Numbers and arc flags one after another, apart by blanks or commas, as path data and point lists give
/// them.
class Numbers {
public:
    explicit Numbers(string_view text) : text_(text) {}

    bool AtEnd() {
        SkipSeparators();
        return at_ == text_.size();
    }
    /// The letter at hand, if a letter comes next.
    std::optional<char> Letter() {
        SkipSeparators();
        if (at_ == text_.size() || !std::isalpha(static_cast<unsigned char>(text_[at_]))) return std::nullopt;
        return text_[at_++];
    }
    std::optional<float> Number() {
        SkipSeparators();
        float value = 0;
        const char* begin = text_.data() + at_;
        // from_chars takes no leading plus sign, though SVG numbers may have one.
        if (at_ < text_.size() && text_[at_] == '+') ++begin;
        // Reading stops where the number ends, so "10-5" gives 10 and then -5 with no separator
        // between them.
        const auto [end, failure] = std::from_chars(begin, text_.data() + text_.size(), value);
        // from_chars also accepts "inf" and "nan", which would spoil the comparisons in Box.
        if (failure != std::errc{} || !std::isfinite(value)) return std::nullopt;
        at_ = static_cast<std::size_t>(end - text_.data());
        return value;
    }
    /// An arc's flag, a single digit. One that touches the next number might be read as a number by the
    /// rasteriser, and is not taken.
    std::optional<bool> Flag() {
        SkipSeparators();
        if (at_ == text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return std::nullopt;
        const bool flag = text_[at_++] == '1';
        // So "0 1 10" gives two flags and a number, while the packed form "0110" fails at its
        // first digit.
        if (at_ < text_.size() && string_view("0123456789.").find(text_[at_]) != string_view::npos)
            return std::nullopt;
        return flag;
    }

private:
    void SkipSeparators() {
        while (at_ < text_.size() &&
               (svg::kBlanks.find(text_[at_]) != string_view::npos || text_[at_] == ','))
            ++at_;
    }

    string_view text_;
    std::size_t at_ = 0;
};

/// The whole ellipse that an arc from `from` to `to` lies on, as the SVG rules place its centre.
void AddArc(Box& box, Vec2 from, Vec2 to, Vec2 radii, float degrees, bool large, bool sweep) {
    box.Add(to);
    double rx = std::abs(radii.x), ry = std::abs(radii.y);
    // The SVG rules draw a straight line for a zero radius, for which the end point is enough, and
    // nothing when both ends coincide. Either would also lead to a division by zero below.
    if (rx == 0 || ry == 0 || from == to) return;
    const double angle = degrees * std::numbers::pi / 180, cosine = std::cos(angle), sine = std::sin(angle);
    const double dx = (from.x - to.x) / 2.0, dy = (from.y - to.y) / 2.0;
    const double x1 = cosine * dx + sine * dy, y1 = -sine * dx + cosine * dy;
    const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Above 1, the radii are too small to span the two ends and grow until they just do: from (0,
    // 0) to (10, 0) with radii of 3, reach is 25/9 and both radii become 5.
    if (reach > 1) {
        rx *= std::sqrt(reach);
        ry *= std::sqrt(reach);
    }
    const double crossed = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two ellipses can pass through both ends, and the flags pick one by the sign. From (0, 0) to
    // (6, 0) with radii of 5, the factor is 4/3: a small arc has its centre at (3, 4) with sweep
    // set and at (3, -4) without. Once the radii have grown the difference is about zero, and max
    // keeps a rounding error from reaching sqrt as a negative.
    const double factor =
        std::sqrt(std::max(0.0, (rx * rx * ry * ry - crossed) / crossed)) * (large == sweep ? -1 : 1);
    const double cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
    const Vec2 centre(static_cast<float>(cosine * cx1 - sine * cy1 + (from.x + to.x) / 2.0),
                      static_cast<float>(sine * cx1 + cosine * cy1 + (from.y + to.y) / 2.0));
    // Half the width and height of the upright box around a turned ellipse: radii 4 and 2 at 90
    // degrees give 2 and 4.
    const Vec2 half(static_cast<float>(std::sqrt(rx * rx * cosine * cosine + ry * ry * sine * sine)),
                    static_cast<float>(std::sqrt(rx * rx * sine * sine + ry * ry * cosine * cosine)));
    box.Add(Rect{centre - half, centre + half});
}

/// How many numbers each command takes, by its upper-case letter.
int NumbersOf(char command) {
    switch (command) {
        case 'M':
        case 'L':
        case 'T': return 2;
        case 'H':
        case 'V': return 1;
        case 'S':
        case 'Q': return 4;
        case 'C': return 6;
        case 'A': return 7;
        // Also the answer for the 0 that PathBounds starts with, so path data that opens with a
        // number is refused there.
        default: return -1;
    }
}

/// Every point that a path passes through or bends toward: a curve lies within its control points.
std::optional<Rect> PathBounds(string_view data) {
    Numbers numbers(data);
    Box box;
    Vec2 at{0}, start{0}, control{0};
    char command = 0;
    char last = 0;
    while (!numbers.AtEnd()) {
        const std::optional<char> letter = numbers.Letter();
        if (letter) command = *letter;
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // A lower-case command counts from the current point, an upper-case one from zero. Without
        // a new letter the last command goes on with the next numbers.
        const Vec2 origin = command == upper ? Vec2(0) : at;
        if (upper == 'Z') {
            // A close takes no numbers, so numbers after it are an error.
            if (!letter) return std::nullopt;
            at = control = start;
            last = upper;
            continue;
        }
        const int count = NumbersOf(upper);
        if (count < 0) return std::nullopt;
        std::array<float, 7> n{};
        for (int i = 0; i < count; ++i) {
            const bool isFlag = upper == 'A' && (i == 3 || i == 4);
            std::optional<float> value;
            if (!isFlag) {
                value = numbers.Number();
            } else if (const std::optional<bool> flag = numbers.Flag()) {
                value = *flag ? 1.f : 0.f;
            }
            if (!value) return std::nullopt;
            n[static_cast<std::size_t>(i)] = *value;
        }
        // A curve that continues another bends first toward the mirror of its last control point.
        const bool smoothCubic = upper == 'S' && (last == 'C' || last == 'S');
        const bool smoothQuadratic = upper == 'T' && (last == 'Q' || last == 'T');
        // With the current point at (10, 10) and the last control point at (8, 6), the mirror is
        // (12, 14). With nothing to continue, the current point itself stands in.
        const Vec2 mirrored = smoothCubic || smoothQuadratic ? at * 2.f - control : at;
        // The last two numbers are the end point. H and V have only one, so max keeps the index
        // from falling below zero, and their cases replace the point.
        const auto end = static_cast<std::size_t>(std::max(count, 2));
        Vec2 to = origin + Vec2(n[end - 2], n[end - 1]);
        switch (upper) {
            case 'M': start = to; [[fallthrough]];
            case 'L': control = to; break;
            case 'H':
                to = {origin.x + n[0], at.y};
                control = to;
                break;
            case 'V':
                to = {at.x, origin.y + n[0]};
                control = to;
                break;
            case 'C':
                box.Add(origin + Vec2(n[0], n[1]));
                control = origin + Vec2(n[2], n[3]);
                break;
            case 'S':
                // S names only its second control point, so the mirrored first one has to enter
                // the box here; the second follows below the switch.
                box.Add(mirrored);
                control = origin + Vec2(n[0], n[1]);
                break;
            case 'Q': control = origin + Vec2(n[0], n[1]); break;
            case 'T': control = mirrored; break;
            case 'A':
                AddArc(box, at, to, {n[0], n[1]}, n[2], n[3] != 0, n[4] != 0);
                control = to;
                break;
        }
        box.Add(control);
        box.Add(to);
        at = to;
        last = upper;
        // Pairs after a move are lines.
        if (upper == 'M') command = command == 'M' ? 'L' : 'l';
    }
    if (!box.Holds()) return std::nullopt;
    return box.AsRect();
}

std::optional<float> Length(const svg::Tag& tag, string_view name, float otherwise = 0) {
    const std::string value = svg::Attribute(tag, name);
    if (value.empty()) return otherwise;
    // A percentage depends on the size of the viewport, which is not known here.
    if (value.find('%') != std::string::npos) return std::nullopt;
    return Numbers(value).Number();
}

std::optional<Rect> PointsBounds(string_view points) {
    Numbers numbers(points);
    Box box;
    while (!numbers.AtEnd()) {
        const std::optional<float> x = numbers.Number(), y = numbers.Number();
        if (!x || !y) return std::nullopt;
        box.Add(Vec2(*x, *y));
    }
    if (!box.Holds()) return std::nullopt;
    return box.AsRect();
}

/// What a shape covers in its own units, before its stroke. Answers an empty optional for an element that is
/// not understood, and an empty box for one that draws nothing.
std::optional<std::optional<Rect>> OwnBounds(const svg::Tag& tag) {
    const string_view name = tag.name;
    if (std::ranges::find(kWithoutShape, name) != kWithoutShape.end()) return std::optional<Rect>{};
    const auto around = [](std::optional<float> cx, std::optional<float> cy, std::optional<float> rx,
                           std::optional<float> ry) -> std::optional<std::optional<Rect>> {
        if (!cx || !cy || !rx || !ry) return std::nullopt;
        return Rect{{*cx - std::abs(*rx), *cy - std::abs(*ry)}, {*cx + std::abs(*rx), *cy + std::abs(*ry)}};
    };
    if (name == "circle") {
        const std::optional<float> r = Length(tag, "r");
        return around(Length(tag, "cx"), Length(tag, "cy"), r, r);
    }
    if (name == "ellipse")
        return around(Length(tag, "cx"), Length(tag, "cy"), Length(tag, "rx"), Length(tag, "ry"));
    if (name == "rect") {
        const auto x = Length(tag, "x"), y = Length(tag, "y"), width = Length(tag, "width"),
                   height = Length(tag, "height");
        if (!x || !y || !width || !height) return std::nullopt;
        return Rect{{*x, *y}, {*x + *width, *y + *height}};
    }
    if (name == "line") {
        const auto x1 = Length(tag, "x1"), y1 = Length(tag, "y1"), x2 = Length(tag, "x2"),
                   y2 = Length(tag, "y2");
        if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
        return Rect{glm::min(Vec2(*x1, *y1), Vec2(*x2, *y2)), glm::max(Vec2(*x1, *y1), Vec2(*x2, *y2))};
    }
    if (name == "polyline" || name == "polygon") return PointsBounds(svg::Attribute(tag, "points"));
    if (name == "path") return PathBounds(svg::Attribute(tag, "d"));
    return std::nullopt;
}

/// The transform an element's attribute names, applied left to right; none when it is not understood.
std::optional<Affine> TransformOf(string_view list) {
    Affine transform;
    while (true) {
        const std::size_t open = list.find('(');
        if (open == string_view::npos) break;
        const std::size_t close = list.find(')', open);
        if (close == string_view::npos) return std::nullopt;
        string_view name = list.substr(0, open);
        // A comma between two functions ends up before the second name. If nothing but blanks is
        // left, min cuts npos down to the size, and npos + 1 in the next line wraps to 0, so the
        // name comes out empty and is refused below.
        name.remove_prefix(std::min(name.size(), name.find_first_not_of(" \t\r\n,")));
        name = name.substr(0, name.find_last_not_of(" \t\r\n") + 1);
        std::vector<float> n;
        Numbers numbers(list.substr(open + 1, close - open - 1));
        while (!numbers.AtEnd()) {
            const std::optional<float> value = numbers.Number();
            if (!value) return std::nullopt;
            n.push_back(*value);
        }
        const auto radians = [](float degrees) { return degrees * std::numbers::pi_v<float> / 180; };
        Affine step;
        if (name == "translate" && (n.size() == 1 || n.size() == 2)) {
            step.origin = {n[0], n.size() == 2 ? n[1] : 0};
        } else if (name == "scale" && (n.size() == 1 || n.size() == 2)) {
            step.xAxis = {n[0], 0};
            step.yAxis = {0, n.size() == 2 ? n[1] : n[0]};
        } else if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
            const float a = radians(n[0]);
            const Vec2 pivot = n.size() == 3 ? Vec2(n[1], n[2]) : Vec2(0);
            step.xAxis = {std::cos(a), std::sin(a)};
            step.yAxis = {-std::sin(a), std::cos(a)};
            // Brings the turned pivot back to its place: rotate(90 10 0) turns (10, 0) into (0,
            // 10), so the origin becomes (10, -10).
            step.origin = pivot - step.ApplyToVector(pivot);
        } else if (name == "matrix" && n.size() == 6) {
            step = {{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
        } else if (name == "skewX" && n.size() == 1) {
            step.yAxis = {std::tan(radians(n[0])), 1};
        } else if (name == "skewY" && n.size() == 1) {
            step.xAxis = {1, std::tan(radians(n[0]))};
        } else {
            return std::nullopt;
        }
        // The later function is nearer to the shape: "translate(10 0) scale(2)" takes x = 3 to 6
        // and then to 16.
        transform = transform * step;
        list.remove_prefix(close + 1);
    }
    // Text after the last bracket, or a value with no brackets at all such as "none", is refused.
    if (list.find_first_not_of(" \t\r\n,") != string_view::npos) return std::nullopt;
    return transform;
}

/// How far outside its shape a stroke may reach, as wide as any that the markup or the root names.
std::optional<float> StrokeReach(string_view markup, const svg::Tag& root) {
    // SVG strokes are 1 wide where nothing is named. A miter reaches half the width times the
    // limit: width 3 with limit 10 gives 3 * 5 = 15. The two maxima are kept apart, so the width
    // of one element may meet the limit of another, which only enlarges the margin.
    float widest = 1, miterReach = kDefaultMiterReach;
    const auto widen = [&](const svg::Tag& tag) {
        const std::optional<float> width = Length(tag, "stroke-width", 0);
        const std::optional<float> limit = Length(tag, "stroke-miterlimit", 0);
        if (!width || !limit) return false;
        widest = std::max(widest, std::abs(*width));
        miterReach = std::max(miterReach, *limit / 2);
        return true;
    };
    // Parts inherit the root's stroke attributes, so these count although the root is not in the
    // markup.
    if (!widen(root)) return std::nullopt;
    for (std::size_t from = 0; (from = markup.find('<', from)) != string_view::npos;) {
        const svg::Tag tag = svg::NextTag(markup, from);
        from = tag.end;
        if (tag.opens && !widen(tag)) return std::nullopt;
    }
    return widest * miterReach;
}

// The markup must begin with the opening tag of its one element. The first entry of the stack is
// the picture's own space; an element with content puts its transform on top. For a g around one
// self-closed path, the g raises the stack to two, the path leaves it there, and the closing tag
// brings it back to one, which ends the loop.
std::optional<Rect> Bounds(string_view markup, const svg::Tag& root) {
    const std::optional<float> reach = StrokeReach(markup, root);
    if (!reach) return std::nullopt;
    std::vector<Affine> within{Affine{}};
    Box box;
    for (std::size_t from = 0; within.size() > 1 || from == 0;) {
        const svg::Tag tag = svg::NextTag(markup, from);
        from = tag.end;
        if (!tag.opens) {
            within.pop_back();
            continue;
        }
        const std::optional<Affine> own = TransformOf(svg::Attribute(tag, "transform"));
        const std::optional<std::optional<Rect>> shape = OwnBounds(tag);
        if (!own || !shape) return std::nullopt;
        const Affine transform = within.back() * *own;
        if (*shape) {
            // Widened before the transform, so that a scaled shape has its stroke scaled too.
            const Rect stroked{(*shape)->min - Vec2(*reach), (*shape)->max + Vec2(*reach)};
            box.Add(transform.Bounds(stroked));
        }
        if (!tag.closes) within.push_back(transform);
        if (within.size() == 1) break;
    }
    if (!box.Holds()) return std::nullopt;
    // Grows with the distance from zero, as float errors do: a box from 0 to 1000 gets 1.001 on
    // each side.
    const Vec2 slack = (glm::abs(box.min) + glm::abs(box.max)) * kSlack + Vec2(kSlack);
    return Rect{box.min - slack, box.max + slack};
}

}  // namespace

std::optional<Rect> ShapeBounds(string_view markup, string_view rootTag) {
    try {
        return Bounds(markup, svg::NextTag(rootTag, 0));
    } catch (const std::exception&) {
        // Markup that makes the tag reader throw is answered like markup that is not understood,
        // so a failure here does not stop SvgDocument from reading the part.
        return std::nullopt;
    }
}

}  // namespace cog
