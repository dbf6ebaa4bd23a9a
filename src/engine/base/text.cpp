/*
 * Writes floats as text and trims, splits and replaces in strings without consulting the locale.
 */
#include "engine/base/text.h"

#include <fmt/core.h>

#include <cmath>

namespace cog {

std::string NumberText(float value) {
    constexpr float kFirstWithExponent = 1e7f;
    constexpr float kLongestPlain = 1e15f;
    // Catches negative zero too, which would otherwise come out as "-0".
    if (value == 0) return "0";
    const float size = std::abs(value);
    // From 1e7 on, `.7g` turns to an exponent: 12000000 would read "1.2e+07" instead of
    // "12000000".
    if (size >= kFirstWithExponent && size < kLongestPlain) return fmt::format("{:.0f}", value);
    return fmt::format("{:.7g}", value);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // `text` shrinks past each separator, so "a,,b" gives "a", "" and, after the loop, "b".
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` is found at every position, so the loop would not end.
    if (what.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace cog
