/*
 * Sends each line to the current sink, or to standard error without one, and counts errors.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace cog::Log {
namespace {

std::mutex mutex;
Sink currentSink;
std::atomic<int> errors = 0;

// Indexed by Level, so the order must match the enum.
constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "debug: "};

}  // namespace

void Write(Level level, std::string_view line) {
    if (level == Level::Error) ++errors;
    const std::lock_guard lock(mutex);
    // The sink runs with the mutex held, so it must not log or call SetSink itself.
    if (currentSink) return currentSink(level, line);
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
}

void SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

int ErrorCount() { return errors; }

}  // namespace cog::Log
