/*
 * Runs one session of random play from the command line and turns its outcome into an exit status:
 * 0 when it passed, 1 when it failed or threw, 2 for a bad argument. Play checks the arguments,
 * builds the driver, the playtest and the monkey in that order, and reports the result. Before
 * each step the monkey's hook refreshes a shared buffer with the replay command, which both the
 * crash handler and main's last catch print.
 */
#include <fmt/format.h>

#include <unistd.h>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "engine/base/log.h"
#include "monkey/monkey.h"
#include "playtest/command_line.h"
#include "playtest/playtest.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr const char* kUsage =
    "usage: monkey --data DIR [--profile new|mid|rich] [--seed N] [--frames N] [--steps N] [--now "
    "YYYY-MM-DDTHH:MM:SS] [--trace 1]";

/// A fixed start, so that a seed replays the same days and resets.
constexpr const char* kDefaultNow = "2026-03-02T09:00:00";
constexpr int kFailed = 1;

/// What a crash prints: how to replay the step that was under way. Written before each step, since a
/// signal handler may not format.
char replayLine[512] = "";

// Uses only write and strlen, which may run inside a signal handler. While the buffer is empty it
// prints nothing.
void SayReplay() {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, replayLine, std::strlen(replayLine));
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers report a crash themselves and then call this.
void CatchCrashes() { __sanitizer_set_death_callback(SayReplay); }
#else
void OnCrash(int signal) {
    SayReplay();
    // With the default action back, the raised signal ends the process under its own status;
    // otherwise it would land in this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void CatchCrashes() {
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnCrash);
}
#endif

/// Warnings and errors go to standard error, the rest only with the trace; the last error is kept.
std::string lastError;

void FilterLog(bool everything) {
    cog::Log::SetSink([everything](cog::Log::Level level, std::string_view line) {
        // Indexed by the level's numeric value, so the order here must follow the enum's.
        constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "debug: "};
        if (level == cog::Log::Level::Error) lastError = line;
        if (everything || level == cog::Log::Level::Error || level == cog::Log::Level::Warning)
            std::cerr << kPrefixes[static_cast<int>(level)] << line << '\n';
    });
}

// Gives --steps but no --frames: a stop at step 42 yields "--steps 42", for which Play lifts the
// frame limit, so the replay gets as far as that step.
std::string Replay(const cog::MonkeyOptions& options, const std::string& now, int step) {
    return fmt::format("monkey --profile {} --seed {} --now {} --steps {} --trace 1 --data NEW_DIR",
                       cog::NameOf(options.profile), options.seed, now, step);
}

int Play(const cog::CommandLine& commandLine) {
    cog::MonkeyOptions options;
    const std::string profile = commandLine.Text("--profile").value_or("new");
    const std::optional<cog::Profile> named = cog::ProfileNamed(profile);
    if (!named) throw std::invalid_argument("--profile takes new, mid or rich");
    options.profile = *named;
    options.seed = static_cast<std::uint64_t>(commandLine.Integer("--seed", 1));
    options.frames = commandLine.Integer("--frames", 60 * 60);
    options.lastStep = commandLine.Integer("--steps", 0);
    // Otherwise "--steps 500" alone could end early at the default 3600 frames.
    if (options.lastStep > 0 && !commandLine.Text("--frames")) options.frames = INT64_MAX;
    options.trace = commandLine.Integer("--trace", 0) != 0;
    if (options.frames < 1 || options.lastStep < 0)
        throw std::invalid_argument("--frames and --steps count from 1");

    cog::EngineOptions engineOptions = commandLine.Options();
    // One --seed drives both the monkey's choices and the engine.
    engineOptions.seed = options.seed;
    const std::filesystem::path data = engineOptions.dataFolder;
    // A failed run's picture lands in the data folder, so a replay needs another one.
    options.failureShot = (data / "failed.png").string();
    if (std::filesystem::exists(data) && !std::filesystem::is_empty(data))
        throw std::invalid_argument("--data must be a new or empty folder, so that the seed replays");
    const std::string now = commandLine.Text("--now").value_or(kDefaultNow);
    const std::optional<cog::DateTime> start = cog::DateTime::FromIso(now);
    if (!start) throw std::invalid_argument("--now takes YYYY-MM-DDTHH:MM:SS");

    // Set before the driver is built, so that errors logged during its construction are kept too.
    FilterLog(options.trace);
    cog::Driver driver(engineOptions, *start);
    cog::Playtest playtest(driver);
    options.beforeStep = [&](int step) {
        const std::string line =
            fmt::format("\nthe run stopped at step {}; replay: {}\n", step, Replay(options, now, step));
        std::snprintf(replayLine, sizeof replayLine, "%s", line.c_str());
    };
    // The monkey takes its options by value, so the hook and the picture's path must be set by
    // now.
    cog::Monkey monkey(playtest, options, std::clog);
    monkey.Prepare();
    CatchCrashes();
    const bool passed = monkey.Run();
    // From here a crash or exception no longer belongs to a step. Run's closing walk home still
    // reports the last one.
    replayLine[0] = '\0';
    std::cout << fmt::format("monkey {} seed {}: {}", profile, options.seed, monkey.TallyText()) << '\n';
    if (passed) {
        std::cout << "passed every check" << std::endl;
        return 0;
    }
    std::cout << "FAILED at " << monkey.Failure();
    if (!lastError.empty()) std::cout << ": " << lastError;
    std::cout << "\nreplay: " << Replay(options, now, monkey.Tally().steps) << std::endl;
    return kFailed;
}

}  // namespace

int main(int count, char** words) {
    try {
        return Play(
            {count, words, {"--profile", "--seed", "--frames", "--steps", "--data", "--now", "--trace"}});
    } catch (const std::invalid_argument& failure) {
        // Must precede the std::exception handler, which would also match this type.
        std::cerr << failure.what() << '\n' << kUsage << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        // Prints a replay only if a step had begun.
        SayReplay();
        return kFailed;
    }
}
