/*
 * Turns a line of text into a command call and a JSON answer. Run takes the first word as the key
 * into commands_ and leaves the remaining text to the handler, which reads its arguments from left
 * to right. The readers share rest_ and cut off what they return, so the order of calls matters.
 * Bad input travels as an exception until Run makes an answer of it.
 */
#include "playtest/playtest.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace cog {

std::string Arguments::Word() {
    rest_ = Trim(rest_);
    const std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
    if (word.empty()) throw std::invalid_argument("an argument is missing");
    rest_.remove_prefix(word.size());
    return word;
}

int Arguments::Integer() {
    const std::string word = Word();
    const auto number = ParseNumber<int>(word);
    if (!number) throw std::invalid_argument(word + " is not a whole number");
    return *number;
}

double Arguments::Number() {
    const std::string word = Word();
    const auto number = ParseNumber<double>(word);
    // The text forms of infinity and NaN are refused here, should the parser accept them.
    if (!number || !std::isfinite(*number)) throw std::invalid_argument(word + " is not a number");
    return *number;
}

Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string Arguments::Rest() {
    const std::string_view rest = Trim(std::exchange(rest_, {}));
    if (rest.empty()) throw std::invalid_argument("an argument is missing");
    return std::string(rest);
}

Playtest::Playtest(Driver& gameDriver) : driver(gameDriver) {
    AddInputCommands(*this);
    AddInspectionCommands(*this);
    AddStorageCommands(*this);
    AddServiceCommands(*this);
    AddBattleCommands(*this);
}

Json Playtest::Run(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = commands_.find(name);
        if (command == commands_.end()) throw std::invalid_argument("unknown command " + name);
        Json answer = {{"ok", true}};
        command->second(arguments, answer);
        return answer;
    } catch (const std::exception& failure) {
        // Keys the handler added before it threw are dropped, since this is a new object.
        return {{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace cog
