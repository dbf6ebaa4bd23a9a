/// Numbers to text and back, independent of the locale, and small string helpers.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cog {

/// Up to 7 significant digits without trailing zeros: "15", "12.5".
std::string NumberText(float value);

std::string_view Trim(std::string_view text);

/// The whole text, blanks aside, must be the number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Keeps empty pieces, so the result always has one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

}  // namespace cog
