#include "engine/render/atlas/svg_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace cog {
namespace {

using std::string_view;

constexpr string_view kBlanks = " \t\r\n";
constexpr std::array<string_view, 7> kUnsupported{"use",    "text",  "clipPath", "mask",
                                                  "filter", "style", "image"};
constexpr std::array<string_view, 3> kDefinitions{"defs", "linearGradient", "radialGradient"};
constexpr std::array<string_view, 4> kSizeAttributes{"width", "height", "viewBox", "preserveAspectRatio"};

int NextId() {
    static std::atomic<int> last = 0;
    return ++last;
}

bool IsAmong(string_view name, std::span<const string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

struct Tag {
    string_view name;
    string_view attributes;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool opens = false;
    bool closes = false;
};

/// The first element tag at or after `from`.
Tag NextTag(string_view text, std::size_t from) {
    while (true) {
        const std::size_t begin = text.find('<', from);
        if (begin == string_view::npos) throw std::runtime_error("the file ends before </svg>");
        const string_view closer = text.substr(begin).starts_with("<!--") ? "-->" : ">";
        const std::size_t last = text.find(closer, begin);
        if (last == string_view::npos) throw std::runtime_error("a tag is not closed");
        from = last + closer.size();

        string_view inside = text.substr(begin + 1, last - begin - 1);
        if (inside.starts_with('!') || inside.starts_with('?')) continue;
        const bool endTag = inside.starts_with('/');
        const bool emptyTag = !endTag && inside.ends_with('/');
        if (endTag) inside.remove_prefix(1);
        if (emptyTag) inside.remove_suffix(1);
        const string_view name = inside.substr(0, inside.find_first_of(kBlanks));
        if (IsAmong(name, kUnsupported)) throw std::runtime_error(fmt::format("<{}> cannot be drawn", name));
        return {name, inside.substr(name.size()), begin, from, !endTag, endTag || emptyTag};
    }
}

/// Where the element that `tag` opens ends.
std::size_t EndOfElement(string_view text, const Tag& tag) {
    if (tag.closes) return tag.end;
    Tag inner = NextTag(text, tag.end);
    while (inner.opens) inner = NextTag(text, EndOfElement(text, inner));
    if (inner.name != tag.name) {
        throw std::runtime_error(fmt::format("<{}> is closed by </{}>", tag.name, inner.name));
    }
    return inner.end;
}

template <class Visit>
void ForEachAttribute(const Tag& tag, Visit visit) {
    string_view rest = tag.attributes;
    for (std::size_t begin; (begin = rest.find_first_not_of(kBlanks)) != string_view::npos;) {
        rest.remove_prefix(begin);
        const std::size_t open = rest.find_first_of("\"'");
        const std::size_t close = open == string_view::npos ? open : rest.find(rest[open], open + 1);
        if (close == string_view::npos)
            throw std::runtime_error(fmt::format("<{}> has a broken attribute", tag.name));
        visit(rest.substr(0, rest.find_first_of("= ")), rest.substr(open + 1, close - open - 1));
        rest.remove_prefix(close + 1);
    }
}

std::string Attribute(const Tag& tag, string_view wanted) {
    std::string found;
    ForEachAttribute(tag, [&](string_view name, string_view value) {
        if (name == wanted) found = value;
    });
    return found;
}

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
    if (!width || !height || !((*width)[0] > 0) || !((*height)[0] > 0)) {
        throw std::runtime_error("<svg> needs a width and a height");
    }
    return {(*width)[0], (*height)[0]};
}

SvgPart ReadPart(const Tag& tag, string_view markup) {
    return {.id = Attribute(tag, "id"),
            .parent = Attribute(tag, "data-parent"),
            .ridesOn = Attribute(tag, "data-bone"),
            .skin = Attribute(tag, "data-skin"),
            .joint = Point(tag, "data-joint"),
            .markup = std::string(markup)};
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
        const std::size_t end = EndOfElement(text, tag);
        const string_view markup = string_view(text).substr(tag.begin, end - tag.begin);
        if (IsAmong(tag.name, kDefinitions)) {
            definitions_ += markup;
        } else {
            parts_.push_back(ReadPart(tag, markup));
        }
        tag = NextTag(text, end);
    }
    if (tag.name != "svg") throw std::runtime_error(fmt::format("</{}> closes nothing", tag.name));
}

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

std::string SvgDocument::ComposeArea(const SvgPart* part, int width, int height,
                                     const PixelRect& area) const {
    // The area's own pixels are its user space, and the picture is moved and scaled into it.
    const auto [left, top, viewWidth, viewHeight] = view_;
    const double across = width / static_cast<double>(viewWidth);
    const double down = height / static_cast<double>(viewHeight);
    return fmt::format(R"svg({}<g transform="translate({} {}) scale({} {})">{}</g></svg>)svg",
                       Open(area.width, area.height, fmt::format("0 0 {} {}", area.width, area.height)),
                       -left * across - area.x, -top * down - area.y, across, down, Content(part));
}

}  // namespace cog
