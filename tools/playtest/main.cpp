/*
 * Reads commands from standard input, one to a line, and answers each with JSON until a quit, the
 * end of input or an abort.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "playtest/command_line.h"
#include "playtest/playtest.h"

namespace {

constexpr const char* kUsage =
    "usage: playtest --data DIR [--seed N] [--size WxH] [--now YYYY-MM-DDTHH:MM:SS] [--scene NAME] [--assets "
    "DIR]";

int Serve(const cog::CommandLine& commandLine) {
    cog::Driver driver(commandLine.Options(), commandLine.Now());
    cog::Playtest playtest(driver);
    // Quit is tested before reading, or the loop would wait for one more line after it.
    for (std::string line; !cog::Engine::IsQuitRequested() && std::getline(std::cin, line);) {
        if (cog::Trim(line).empty()) continue;
        // endl flushes, so a program at the other end of a pipe gets each answer before it sends
        // more.
        std::cout << cog::JsonText(playtest.Run(line)) << std::endl;
        if (driver.HasAborted()) return 1;
    }
    return 0;
}

}  // namespace

int main(int count, char** words) {
    try {
        return Serve({count, words, {"--data", "--seed", "--size", "--now", "--scene", "--assets"}});
    } catch (const std::invalid_argument& failure) {
        std::cerr << failure.what() << '\n' << kUsage << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
