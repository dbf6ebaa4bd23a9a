/// The log front of the utilities. It is silent, and builds no text, unless the developer profile has
/// `enableLog` on.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <initializer_list>
#include <utility>

#include "engine/base/fields.h"

namespace cog::Debug {

bool IsOn();

void Log(std::string_view message);
/// The all-zero colour stands for yellow.
void Log(std::string_view message, Color color);
void Log(std::string_view title, std::string_view message, Color color);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& failure);
/// "0 is NOT NULL, 1 is NULL".
void LogNull(std::initializer_list<const void*> objects);
void LogJsonText(const std::type_info& type, std::string_view json, Color color);

/// The files go to the data folder, under the last part of `fileName`. `WriteFile` ignores the switch.
void LogToFile(std::string_view context, std::string_view fileName, bool deleteAfterQuit = false);
void WriteFile(std::string_view content, std::string_view fileName);

template <class T>
std::string TextOf(const T& value) {
    return fmt::format("{}", value);
}

template <class T>
std::string TextOf(const std::optional<T>& value) {
    return value ? TextOf(*value) : "null";
}

template <class Range>
void LogArray(const Range& array, std::string_view additionalText) {
    if (!IsOn()) return;
    std::string items;
    const char* separator = "";
    for (const auto& item : array) items += std::exchange(separator, ", ") + TextOf(item);
    Log(fmt::format("{}[{}]", additionalText, items));
}

template <class Range>
void LogList(const Range& list, std::string_view message) {
    if (!IsOn() || message.empty()) return;
    std::string items;
    for (const auto& item : list) items += TextOf(item) + "| ";
    Log(fmt::format("{}{{{}}}", message, items));
}

template <class Map>
void LogDictionary(const Map& dictionary, std::string_view additionalText) {
    if (!IsOn()) return;
    std::string line(additionalText);
    for (const auto& [key, value] : dictionary) line += fmt::format("[{}: {}]", TextOf(key), TextOf(value));
    Log(line);
}

template <Described T>
void LogJson(const T& record, Color color = colors::kClear) {
    if (IsOn()) LogJsonText(typeid(T), ToJsonText(record), color);
}

template <Described T>
void WriteJsonObject(const T& record, std::string_view fileName) {
    WriteFile(ToJsonText(record), fileName);
}

/// These two never write anything.
template <class T>
void LogNewtonJson(const T& /*object*/, Color /*color*/ = colors::kClear) {}
inline void Assert(bool /*condition*/, std::string_view /*text*/) {}

}  // namespace cog::Debug
