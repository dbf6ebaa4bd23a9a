/// The JSON value type, declared only. Include <nlohmann/json.hpp> in the source files that look inside one.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cog {

/// Keeps its keys in the order written, which decides the order of a node's components.
using Json = nlohmann::ordered_json;

/// Data that cannot be read: the message says where and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws DataError on malformed or absurdly nested text.
Json ParseJson(std::string_view text);
/// Compact; bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json);

/// Lays `over` onto `base`: objects merge key by key, null removes a key, anything else replaces.
void MergeJson(Json& base, const Json& over);

}  // namespace cog
