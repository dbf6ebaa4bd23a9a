/// The engine's log. Safe to call from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace cog::Log {

/// `Debug` is for lines that trace the game's inner steps, which a reader of the log may filter out.
enum class Level { Info, Warning, Error, Debug };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Replaces standard error as the place where lines go; an empty sink restores it.
void SetSink(Sink sink);
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace cog::Log
