/*
 * Turns tagged text into a stream of characters. Next takes the complete known tags off the front
 * of the unread text, then decodes one character, so the getters describe that character with the
 * colour and link in force at it. Colours nest as a stack, while the link is a single value that
 * the next link tag replaces. Links are views, so the text must outlive the reader.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <bit>

namespace cog {
namespace {

constexpr std::array<std::string_view, 4> kDroppedTags{"b", "i", "u", "size"};

constexpr std::array<std::pair<std::string_view, Color>, 7> kColorNames{{{"white", colors::kWhite},
                                                                         {"black", colors::kBlack},
                                                                         {"red", colors::kRed},
                                                                         {"green", colors::kGreen},
                                                                         {"blue", colors::kBlue},
                                                                         {"yellow", colors::kYellow},
                                                                         {"orange", {1, 0.5f, 0, 1}}}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kColorNames) {
        if (name == text) return color;
    }
    return Color::FromHex(text);
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

}  // namespace

bool RichTextReader::Next() {
    while (ReadTag()) continue;
    // Tested after the tags, so that text ending in a tag yields no extra character.
    if (rest_.empty()) return false;
    ReadCharacter();
    return true;
}

std::optional<Color> RichTextReader::TagColor() const {
    return colorDepth_ == 0 ? std::nullopt : colors_[std::min(colorDepth_, colors_.size()) - 1];
}

bool RichTextReader::ReadTag() {
    if (!rest_.starts_with('<')) return false;
    const std::size_t end = rest_.find('>');
    if (end == std::string_view::npos) return false;
    // The '>' stands after the '<', so index 1 exists even in "<>".
    const bool closing = rest_[1] == '/';
    const std::string_view inside = rest_.substr(0, end).substr(closing ? 2 : 1);
    const std::string_view name = inside.substr(0, inside.find('='));
    // A tag without '=' gets an empty value, which is how "</link>" ends the link.
    const std::string_view value = Unquoted(inside.substr(std::min(name.size() + 1, inside.size())));

    if (name == "link") {
        link_ = value;
    } else if (name == "color" && closing) {
        if (colorDepth_ > 0) --colorDepth_;
    } else if (name == "color") {
        if (colorDepth_ < colors_.size()) colors_[colorDepth_] = ParseColor(value);
        // Counted even when no slot is left, so that closing tags still pair up; a ninth level
        // shows the eighth's colour.
        ++colorDepth_;
    } else if (std::ranges::find(kDroppedTags, name) == kDroppedTags.end()) {
        return false;
    }
    rest_.remove_prefix(end + 1);
    return true;
}

void RichTextReader::ReadCharacter() {
    // The leading ones of the first byte count the bytes; each further byte has one, and six bits of payload.
    const int ones = LeadingOnes(rest_.front());
    const auto expected = static_cast<std::size_t>(std::max(1, ones));
    // Keeps the first byte's payload. C3 A9 has two leading ones: 0xC3 & 0x1f is 3, and 3 << 6 |
    // 0x29 gives U+00E9.
    character_ = static_cast<unsigned char>(rest_.front()) & (0x7f >> ones);
    std::size_t length = 1;
    for (; length < std::min(expected, rest_.size()) && LeadingOnes(rest_[length]) == 1; ++length) {
        character_ = character_ << 6 | (rest_[length] & 0x3f);
    }
    bytes_ = rest_.substr(0, length);
    rest_.remove_prefix(length);
    // A single leading one is a continuation byte without a start, and a short length is a
    // sequence cut off. The bytes are consumed either way, so reading moves on.
    if (ones != 1 && ones <= 4 && length == expected) return;
    character_ = '?';
    bytes_ = "?";
}

}  // namespace cog
