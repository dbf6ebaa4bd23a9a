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

/// A bare array is read and written as the one field of an object, which is then cut away again.
template <class T>
struct ListWrapper {
    static constexpr std::string_view kOpening = R"({"list":)";
    std::vector<T> list;
    void Describe(Fields& fields) { fields.Required("list", list); }
    std::vector<T>& Rows() { return list; }
};

template <class T>
struct Wrapper {
    static constexpr std::string_view kOpening = R"({"array":)";
    std::vector<T> array;
    void Describe(Fields& fields) { fields.Required("array", array); }
    std::vector<T>& Rows() { return array; }
};

/// How a reader reports a text it cannot read.
using UnreadableLog = void (*)(const std::type_info& row, const DataError& error);

template <template <class> class Wrapped, class T>
std::optional<std::vector<T>> Unwrap(std::string_view json, UnreadableLog log = &LogUnreadable) {
    try {
        Wrapped<T> wrapper;
        FromJsonText(std::string(Wrapped<T>::kOpening) + std::string(json) + "}", wrapper);
        return std::move(wrapper.Rows());
    } catch (const DataError& error) {
        log(typeid(T), error);
        return std::nullopt;
    }
}

template <template <class> class Wrapped, class T>
std::string Wrap(const std::vector<T>& rows) {
    Wrapped<T> wrapper;
    wrapper.Rows() = rows;
    const std::string text = ToJsonText(wrapper);
    constexpr std::size_t kCut = Wrapped<T>::kOpening.size();
    return text.substr(kCut, text.size() - kCut - 1);
}

/// None, and an error line that names the row type, when the text cannot be read.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view json, UnreadableLog log = &LogUnreadable) {
    return Unwrap<ListWrapper, T>(json, log);
}

template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view json, UnreadableLog log = &LogUnreadable) {
    return Unwrap<Wrapper, T>(json, log);
}

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Wrap<ListWrapper>(list);
}

template <class T>
std::string ArrayToJson(const std::vector<T>& array) {
    return Wrap<Wrapper>(array);
}

}  // namespace cog::brask::JsonHelper
