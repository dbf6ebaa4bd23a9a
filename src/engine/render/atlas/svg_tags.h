/// The tags and attributes of SVG text, as the document and the bounds of its shapes read them.
#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cog::svg {

constexpr std::string_view kBlanks = " \t\r\n";

struct Tag {
    std::string_view name;
    std::string_view attributes;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool opens = false;
    bool closes = false;
};

/// The first element tag at or after `from`. Throws at an element that the rasteriser would silently drop.
Tag NextTag(std::string_view text, std::size_t from);

/// Where the element that `tag` opens ends.
std::size_t EndOfElement(std::string_view text, const Tag& tag);

template <class Visit>
void ForEachAttribute(const Tag& tag, Visit visit) {
    std::string_view rest = tag.attributes;
    for (std::size_t begin; (begin = rest.find_first_not_of(kBlanks)) != std::string_view::npos;) {
        rest.remove_prefix(begin);
        const std::size_t open = rest.find_first_of("\"'");
        const std::size_t close = open == std::string_view::npos ? open : rest.find(rest[open], open + 1);
        if (close == std::string_view::npos)
            throw std::runtime_error(fmt::format("<{}> has a broken attribute", tag.name));
        visit(rest.substr(0, rest.find_first_of("= ")), rest.substr(open + 1, close - open - 1));
        rest.remove_prefix(close + 1);
    }
}

std::string Attribute(const Tag& tag, std::string_view wanted);

}  // namespace cog::svg
