/// Kills the game with SIGKILL at random moments while it pays for soldier and hero levels at home, and
/// checks after each kill that the profile loads without a logged error and that every coin paid is matched
/// by the level it bought, and no level stands without its payment.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kUsage = "usage: killcheck [--rounds N] [--seed N] [--playtest PATH] [--keep DIR]";

/// What the prepared profile holds before anything is bought.
constexpr double kCoinsAtStart = 100000;
/// The hero popup's price of one level.
constexpr double kHeroLevelPrice = 100;
constexpr int kSoldiers = 4;
constexpr int kSoldierLevels = 5;
constexpr int kHeroLevels = 32;
constexpr int kPreparedChapter = 8;

struct Options {
    int rounds = 200;
    unsigned seed = 1;
    std::string playtest;
    std::string keep;
};

/// The commands of one run: a profile that has unlocked the home tabs, then purchases as fast as the screen
/// takes them. A press that finds nothing to press is answered with an error and the run goes on.
std::string PurchaseScript() {
    std::string script = fmt::format(
        "put DataInGame {{\"tut\":13,\"tutHp\":2,\"ChapterCurrent\":{0},\"ChapterSelect\":{0},"
        "\"isShowGearItemFirstTime\":2,\"isShowUnitSpecialFirstTime\":2}}\n",
        kPreparedChapter);
    script += fmt::format("put DataCurrency {{\"coin\":{},\"gem\":0}}\n", kCoinsAtStart);
    script += "wait 3\npress No, thanks\nwait 4\npress TabBar/Row/Heroes\nwait 1\n";
    for (int level = 0; level < kSoldierLevels; ++level) {
        for (int soldier = 0; soldier < kSoldiers; ++soldier)
            script += fmt::format("press Soldiers/Unit{}/Upgrade\nwait 0.1\n", soldier);
    }
    script += "press Views/Heroes\nwait 0.5\npress Actions/Upgrade\nwait 0.5\n";
    for (int level = 1; level < kHeroLevels; ++level) script += "press Buttons/One\nwait 0.1\n";
    return script + "quit\n";
}

/// Starts playtest on the folder with its input from a pipe; answers its process id and the pipe's end.
std::pair<pid_t, int> StartPlaytest(const Options& options, const fs::path& data, const fs::path& answers) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        dup2(ends[0], STDIN_FILENO);
        const int out = open(answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        close(ends[0]);
        close(ends[1]);
        execl(options.playtest.c_str(), "playtest", "--data", data.c_str(), nullptr);
        _exit(127);
    }
    close(ends[0]);
    return {child, ends[1]};
}

void Send(int pipeEnd, const std::string& text) {
    // A child that has been killed leaves a pipe that refuses the rest; that is expected.
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t written = write(pipeEnd, text.data() + sent, text.size() - sent);
        if (written <= 0) return;
        sent += static_cast<std::size_t>(written);
    }
}

std::vector<Json> ReadAnswers(const fs::path& file) {
    std::vector<Json> answers;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("{")) answers.push_back(Json::parse(line, nullptr, false));
    }
    return answers;
}

/// The coins that the soldier and hero levels of a profile cost, from the shipped price table.
double PriceOfLevels(const Json& character, const Json& soldierPrices) {
    double total = 0;
    const Json& levels = character["listLevelUnit"];
    for (std::size_t soldier = 0; soldier < levels.size() && soldier < soldierPrices.size(); ++soldier) {
        // The first soldier comes at level 1 with every profile; the others start locked at 0.
        const int from = soldier == 0 ? 1 : 0;
        for (int level = from; level < levels[soldier].get<int>(); ++level)
            total += soldierPrices[soldier]["price"][static_cast<std::size_t>(level)].get<double>();
    }
    for (const Json& hero : character["listCharacterUnlock"]) {
        if (hero["id"] == 0) total += kHeroLevelPrice * (hero["level"].get<int>() - 1);
    }
    return total;
}

/// Loads the profile left by a kill in a fresh run and answers what is wrong with it, or nothing.
std::string CheckProfile(const Options& options, const fs::path& data, const fs::path& answers,
                         const Json& soldierPrices) {
    const auto [child, pipeEnd] = StartPlaytest(options, data, answers);
    Send(pipeEnd, "wait 2\nsaved DataInGame\nsaved DataCurrency\nsaved DataCharacter\nstats\nquit\n");
    close(pipeEnd);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the profile's next run did not end well";
    const std::vector<Json> all = ReadAnswers(answers);
    if (all.size() < 5) return "the profile's next run answered too little";
    const Json& progress = all[1]["value"];
    const Json& currency = all[2]["value"];
    const Json& character = all[3]["value"];
    if (all[4]["errors"] != 0) return fmt::format("the next run logged {} errors", all[4]["errors"].dump());
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().find("damaged") != std::string::npos)
            return "the save file was found damaged and moved aside";
    }
    // Killed before the prepared profile was stored: a new player's, with nothing bought to check.
    if (!progress.is_object() || progress.value("ChapterCurrent", 0) != kPreparedChapter) return "";
    if (!currency.is_object() || !character.is_object()) return "the prepared profile lacks a group";
    const double paid = kCoinsAtStart - currency["coin"].get<double>();
    const double bought = PriceOfLevels(character, soldierPrices);
    if (paid != bought) return fmt::format("{} coins were paid for levels worth {}", paid, bought);
    return "";
}

Options Parse(int count, char** words) {
    Options options;
    options.playtest = (fs::path(words[0]).parent_path() / "playtest").string();
    for (int i = 1; i + 1 < count; i += 2) {
        const std::string name = words[i], value = words[i + 1];
        if (name == "--rounds")
            options.rounds = std::stoi(value);
        else if (name == "--seed")
            options.seed = static_cast<unsigned>(std::stoul(value));
        else if (name == "--playtest")
            options.playtest = value;
        else if (name == "--keep")
            options.keep = value;
        else
            throw std::invalid_argument("unknown option " + name);
    }
    if (count % 2 == 0) throw std::invalid_argument("an option lacks its value");
    return options;
}

Json SoldierPrices(const fs::path& playtest) {
    // The program finds its assets beside the build folder, as the game does.
    for (fs::path folder = fs::absolute(playtest).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path()) {
        const fs::path table = folder / "assets/tables/StatUpgradeAlly.json";
        if (fs::exists(table)) return Json::parse(std::ifstream(table));
    }
    throw std::runtime_error("no assets/tables/StatUpgradeAlly.json above " + playtest.string());
}

/// Plays the script to its end once, checks that it bought every level, and answers how long it took in
/// milliseconds: the span over which the kills are spread.
int TimeWholeRun(const Options& options, const fs::path& data, const std::string& script,
                 const Json& soldierPrices) {
    fs::remove_all(data);
    const auto start = std::chrono::steady_clock::now();
    const auto [child, pipeEnd] = StartPlaytest(options, data, data.string() + ".txt");
    Send(pipeEnd, script);
    close(pipeEnd);
    waitpid(child, nullptr, 0);
    const auto span =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const fs::path answers = data.string() + "-loaded.txt";
    if (const std::string fault = CheckProfile(options, data, answers, soldierPrices); !fault.empty())
        throw std::runtime_error("a run that was not killed: " + fault);
    const Json character = ReadAnswers(answers).at(3)["value"];
    if (character["listCharacterUnlock"][0]["level"] != kHeroLevels)
        throw std::runtime_error("a run that was not killed did not buy every hero level");
    fs::remove_all(data);
    return static_cast<int>(span.count());
}

int Run(const Options& options) {
    const Json soldierPrices = SoldierPrices(options.playtest);
    const fs::path work = options.keep.empty()
                              ? fs::temp_directory_path() / fmt::format("killcheck-{}", getpid())
                              : fs::path(options.keep);
    fs::create_directories(work);
    const std::string script = PurchaseScript();
    const int span = TimeWholeRun(options, work / "whole", script, soldierPrices);
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<int> moment(0, span);
    int failures = 0, boughtSomething = 0;
    for (int round = 1; round <= options.rounds; ++round) {
        const fs::path data = work / fmt::format("round-{}", round);
        fs::remove_all(data);
        const int delay = moment(random);
        const auto [child, pipeEnd] = StartPlaytest(options, data, work / "killed.txt");
        Send(pipeEnd, script);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipeEnd);
        const std::string fault = CheckProfile(options, data, work / "loaded.txt", soldierPrices);
        const std::vector<Json> loaded = ReadAnswers(work / "loaded.txt");
        if (loaded.size() > 2 && loaded[2]["value"].is_object() &&
            loaded[2]["value"]["coin"] != kCoinsAtStart)
            ++boughtSomething;
        if (!fault.empty()) {
            ++failures;
            std::cout << fmt::format("round {} (seed {}, killed after {} ms): {}; the profile is in {}\n",
                                     round, options.seed, delay, fault, data.string());
            continue;
        }
        fs::remove_all(data);
    }
    std::cout << fmt::format(
        "{} kills over the {} ms of a whole run, {} after something was bought, {} faults\n", options.rounds,
        span, boughtSomething, failures);
    if (failures == 0 && options.keep.empty()) fs::remove_all(work);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int count, char** words) {
    try {
        return Run(Parse(count, words));
    } catch (const std::invalid_argument& failure) {
        std::cerr << failure.what() << '\n' << kUsage << '\n';
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
