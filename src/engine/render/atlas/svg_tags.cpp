#include "engine/render/atlas/svg_tags.h"

#include <algorithm>
#include <array>

namespace cog::svg {
namespace {

using std::string_view;

constexpr std::array<string_view, 7> kUnsupported{"use",    "text",  "clipPath", "mask",
                                                  "filter", "style", "image"};

}  // namespace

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
        if (std::ranges::find(kUnsupported, name) != kUnsupported.end())
            throw std::runtime_error(fmt::format("<{}> cannot be drawn", name));
        return {name, inside.substr(name.size()), begin, from, !endTag, endTag || emptyTag};
    }
}

std::size_t EndOfElement(string_view text, const Tag& tag) {
    if (tag.closes) return tag.end;
    Tag inner = NextTag(text, tag.end);
    while (inner.opens) inner = NextTag(text, EndOfElement(text, inner));
    if (inner.name != tag.name) {
        throw std::runtime_error(fmt::format("<{}> is closed by </{}>", tag.name, inner.name));
    }
    return inner.end;
}

std::string Attribute(const Tag& tag, string_view wanted) {
    std::string found;
    ForEachAttribute(tag, [&](string_view name, string_view value) {
        if (name == wanted) found = value;
    });
    return found;
}

}  // namespace cog::svg
