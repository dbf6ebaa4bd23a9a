/// The playtest commands: one line of text in, one JSON answer out. tools/playtest/README.md lists them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/json.h"
#include "playtest/driver.h"

namespace cog {

/// What follows a command's name. Asking for something that is not there throws.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    std::string Word();
    int Integer();
    double Number();
    Vec2 Point();
    /// Everything that is left, blanks inside it included.
    std::string Rest();

private:
    std::string_view rest_;
};

class Playtest {
public:
    /// Adds its keys to `answer`, and throws to refuse.
    using Command = std::function<void(Arguments& arguments, Json& answer)>;

    explicit Playtest(Driver& gameDriver);

    void Add(const std::string& name, Command command) { commands_[name] = std::move(command); }
    /// Never throws: a failure is an answer with "ok" false.
    Json Run(std::string_view line);

    Driver& driver;

private:
    std::map<std::string, Command> commands_;
};

void AddInputCommands(Playtest& playtest);
void AddInspectionCommands(Playtest& playtest);
void AddStorageCommands(Playtest& playtest);
void AddServiceCommands(Playtest& playtest);
void AddBattleCommands(Playtest& playtest);

}  // namespace cog
