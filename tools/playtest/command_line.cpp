/*
 * Turns the words after the program's name into name and value pairs, then into typed settings.
 * The constructor checks names and pairing only; a value's form is checked when a method asks for
 * it, so a malformed value that nothing reads goes unreported. Text is the lookup beneath the
 * other methods, and an absent option shows there as an empty optional.
 */
#include "playtest/command_line.h"

#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/base/text.h"

namespace cog {
namespace {

Vec2 ParseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check. `800` alone splits into one
    // side, which front and back both read, so the count is checked too.
    const Vec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT");
    }
    return size;
}

}  // namespace

CommandLine::CommandLine(int count, char** words, std::initializer_list<std::string_view> known) {
    // words[0] is the program's name. An option given twice keeps its last value.
    for (int i = 1; i < count; i += 2) {
        const std::string name = words[i];
        if (std::ranges::count(known, name) == 0) throw std::invalid_argument("unknown option " + name);
        if (i + 1 == count) throw std::invalid_argument(name + " needs a value");
        values_[name] = words[i + 1];
    }
}

std::optional<std::string> CommandLine::Text(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

int CommandLine::Integer(const std::string& name, int fallback) const {
    // The fallback goes through the same parsing; a malformed value throws and does not fall back.
    const auto number = ParseNumber<int>(Text(name).value_or(std::to_string(fallback)));
    if (!number) throw std::invalid_argument(name + " takes a whole number");
    return *number;
}

EngineOptions CommandLine::Options() const {
    EngineOptions options;
    options.dataFolder = Text("--data").value_or("");
    // An empty value counts as missing.
    if (options.dataFolder.empty()) throw std::invalid_argument("--data is required");
    options.seed = static_cast<std::uint64_t>(Integer("--seed", 1));
    options.scene = Text("--scene").value_or("Start");
    // The library's sample scene also answers to a short name.
    if (options.scene == "Demo") options.scene = "ExampleScene";
    if (const auto size = Text("--size")) options.screenSize = ParseSize(*size);
    // Several folders can be given, separated by colons, to lay fixtures over the shipped assets.
    if (const auto folders = Text("--assets")) options.assetFolders = Split(*folders, ':');
    return options;
}

DateTime CommandLine::Now() const {
    const auto text = Text("--now");
    const auto now = text ? DateTime::FromIso(*text) : SystemClock().Local();
    if (!now) throw std::invalid_argument("--now takes YYYY-MM-DDTHH:MM:SS");
    return *now;
}

}  // namespace cog
