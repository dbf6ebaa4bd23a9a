/// The `--name value` options of the developer tools.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/engine.h"

namespace cog {

/// Whatever is wrong with an option throws std::invalid_argument.
class CommandLine {
public:
    CommandLine(int count, char** words, std::initializer_list<std::string_view> known);

    std::optional<std::string> Text(const std::string& name) const;
    int Integer(const std::string& name, int fallback) const;

    /// From --data, which is required, and --seed, --size, --scene and --assets.
    EngineOptions Options() const;
    /// --now, or else the real local time.
    DateTime Now() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace cog
