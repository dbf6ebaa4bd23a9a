/// Bare JSON arrays for the stored key/value lists and queues, and a deep copy of any described record.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/json_helper.h"
#include "utilities/common/debug.h"

namespace cog::Utilities::Common {

namespace JsonHelper {

template <class T>
using ListWrapper = brask::JsonHelper::ListWrapper<T>;
template <class T>
using Wrapper = brask::JsonHelper::Wrapper<T>;

/// Through the utilities' log front, so only while logging is on.
void LogUnreadable(const std::type_info& type, const DataError& error);

/// None when the text cannot be read.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view json) {
    return brask::JsonHelper::GetJsonList<T>(json, &LogUnreadable);
}

template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view json) {
    return brask::JsonHelper::GetJsonArray<T>(json, &LogUnreadable);
}

using brask::JsonHelper::ArrayToJson;
using brask::JsonHelper::ListToJson;

}  // namespace JsonHelper

/// Copies through the record's own description, so nothing of the copy is shared with the source.
/// A type without a description cannot be copied and is refused when the call is compiled.
namespace ObjectCopier {

template <Described T>
T Clone(const T& source) {
    T copy{};
    FromJsonText(ToJsonText(source), copy);
    return copy;
}

template <Described T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
    if (!source) return nullptr;
    return std::make_shared<T>(Clone(*source));
}

}  // namespace ObjectCopier
}  // namespace cog::Utilities::Common
