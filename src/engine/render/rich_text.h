/// Reads UTF-8 with `<color>` and `<link>` tags. Tags for looks that the one font lacks, such as `<b>`, are
/// dropped; any other `<` is a character.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/color.h"

namespace cog {

class RichTextReader {
public:
    explicit RichTextReader(std::string_view text) : rest_(text) {}

    /// Moves to the next character; false at the end. Bytes that are not UTF-8 read as '?'.
    bool Next();

    char32_t Character() const { return character_; }
    /// The character as it is written.
    std::string_view Bytes() const { return bytes_; }
    /// None outside `<color>` tags.
    std::optional<Color> TagColor() const;
    /// A view into the text; empty outside `<link>` tags.
    std::string_view Link() const { return link_; }

private:
    bool ReadTag();
    void ReadCharacter();

    std::string_view rest_;
    char32_t character_ = 0;
    std::string_view bytes_;
    std::string_view link_;
    std::array<std::optional<Color>, 8> colors_;
    std::size_t colorDepth_ = 0;
};

}  // namespace cog
