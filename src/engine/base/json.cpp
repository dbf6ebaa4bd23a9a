/*
 * Parses, prints and merges JSON text, turning the library's parse errors into DataError. The text
 * is scanned for depth before the parser builds anything from it.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

namespace cog {
namespace {

// Copying and printing a value recurse, so outside text must not choose the depth.
constexpr int kMaxDepth = 100;

// Brackets inside strings do not count, and a backslash skips the next character so that \" does
// not end the string. A hundred levels pass; the next one throws.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) throw DataError("nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void MergeJson(Json& base, const Json& over) { base.merge_patch(over); }

}  // namespace cog
