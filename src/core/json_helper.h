/// The format of the balance tables: a bare JSON array with one object for each row.
#pragma once

#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/base/fields.h"

namespace cog::brask::JsonHelper {

/// The class name without its namespaces.
std::string SimpleName(const std::type_info& type);
void LogUnreadable(const std::type_info& row, const DataError& error);

/// None, and an error line that names the row type, when the text cannot be read.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view json) {
    try {
        std::vector<T> rows;
        FromJsonText(json, rows);
        return rows;
    } catch (const DataError& error) {
        LogUnreadable(typeid(T), error);
        return std::nullopt;
    }
}

template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view json) {
    return GetJsonList<T>(json);
}

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return ToJsonText(list);
}

template <class T>
std::string ArrayToJson(const std::vector<T>& array) {
    return ToJsonText(array);
}

}  // namespace cog::brask::JsonHelper
