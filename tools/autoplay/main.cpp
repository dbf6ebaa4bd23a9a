/*
 * Plays the game by itself under a chosen policy and turns the way the run ended into an exit
 * status. Play fills the options from the command line, runs the player to its end and prints its
 * tally and reason. A refused option travels as std::invalid_argument up to main, which adds the
 * usage text; other exceptions print only their message.
 */
#include <fmt/format.h>

#include <iostream>

#include "autoplay/autoplayer.h"
#include "playtest/command_line.h"
#include "playtest/playtest.h"

namespace {

constexpr const char* kUsage =
    "usage: autoplay --policy careless|thoughtful --data DIR [--seed N] [--chapters N] [--now "
    "YYYY-MM-DDTHH:MM:SS] [--trace 1] [--assets DIR[:DIR...]] [--battles N] [--costs 1]";

/// Exit statuses besides 0 for a won run and 2 for a wrong command line.
constexpr int kErrorLogged = 1;
constexpr int kStuck = 3;
constexpr int kTooManyLosses = 4;

cog::Policy PolicyNamed(const std::string& name) {
    if (name == "careless") return cog::Policy::Careless;
    if (name == "thoughtful") return cog::Policy::Thoughtful;
    throw std::invalid_argument("--policy takes careless or thoughtful");
}

int Play(const cog::CommandLine& commandLine) {
    cog::AutoplayOptions options;
    // A missing --policy becomes an empty name, which PolicyNamed refuses, so the option has no
    // default.
    options.policy = PolicyNamed(commandLine.Text("--policy").value_or(""));
    options.chapters = commandLine.Integer("--chapters", 1);
    options.seed = static_cast<std::uint64_t>(commandLine.Integer("--seed", 1));
    options.trace = commandLine.Integer("--trace", 0) != 0;
    options.battles = commandLine.Integer("--battles", 0);
    options.costs = commandLine.Integer("--costs", 0) != 0;
    if (options.chapters < 1) throw std::invalid_argument("--chapters takes a chapter from 1");
    if (options.battles < 0) throw std::invalid_argument("--battles takes a count from 1");
    const cog::EngineOptions engineOptions = commandLine.Options();
    options.stuckShot = engineOptions.dataFolder + "/stuck.png";
    // Comes after the checks above, so a chapter of 0 is refused before any driver exists. Each
    // object is built from the one before it and destroyed in reverse order.
    cog::Driver driver(engineOptions, commandLine.Now());
    cog::Playtest playtest(driver);
    cog::Autoplayer player(playtest, options, std::cout);
    const cog::AutoplayEnd end = player.Run();
    std::cout << player.TallyText() << '\n';
    if (options.costs) std::cout << player.CostsText() << '\n';
    std::cout << player.Reason() << std::endl;
    switch (end) {
        case cog::AutoplayEnd::Won:
        case cog::AutoplayEnd::LeftHome:
        case cog::AutoplayEnd::BattlesPlayed: return 0;
        case cog::AutoplayEnd::ErrorLogged: return kErrorLogged;
        case cog::AutoplayEnd::Stuck: return kStuck;
        case cog::AutoplayEnd::TooManyLosses: return kTooManyLosses;
    }
    // Reached only by an end that no case names, which then counts as a failure.
    return kErrorLogged;
}

}  // namespace

int main(int count, char** words) {
    try {
        return Play({count,
                     words,
                     {"--policy", "--seed", "--chapters", "--data", "--now", "--trace", "--assets",
                      "--battles", "--costs"}});
    } catch (const std::invalid_argument& failure) {
        // Must be caught ahead of std::exception, its base class, or a wrong option would end with
        // status 1 and no usage.
        std::cerr << failure.what() << '\n' << kUsage << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return kErrorLogged;
    }
}
