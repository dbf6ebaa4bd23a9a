/*
 * Gives each test a running engine on a temporary folder of its own and turns unexpected logged
 * errors into test failures. The log sink fills two lists: one keeps the lines of all levels for
 * LogCount, the other holds errors until TakeError removes them or the destructor reports them.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/install_paths.h"
#include "engine/base/log.h"

namespace cog {

namespace fs = std::filesystem;

// mkdtemp replaces the X's in place, so `folder_` then holds the real name. The sink is set before
// Restart, so errors from the engine's start are recorded too.
EngineTest::EngineTest() : folder_(fs::temp_directory_path() / "cogwarden-XXXXXX") {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
    Log::SetSink([this](Log::Level level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == Log::Level::Error) errors_.emplace_back(line);
    });
    options.dataFolder = folder_ + "/data";
    options.assetFolders = {folder_ + "/assets", InstallPaths::Source() + "/tests/assets",
                            InstallPaths::Source() + "/assets"};
    Restart();
}

// The driver goes first, while the sink still records errors from its shutdown. The sink captures
// `this`, so it must be gone before the members are.
EngineTest::~EngineTest() {
    driver.reset();
    Log::SetSink(nullptr);
    constexpr std::size_t kMostShown = 10;
    errors_.resize(std::min(errors_.size(), kMostShown));
    for (const std::string& error : errors_) ADD_FAILURE() << "logged error: " << error;
    fs::remove_all(folder_);
}

void EngineTest::Restart() {
    // The wall clock carries over a restart.
    const DateTime now = driver ? driver->clock().wall : *DateTime::From(2025, 3, 10, 9);
    // Without this reset, the new driver would be built while the old one still lives.
    driver.reset();
    driver = std::make_unique<Driver>(options, now);
}

void EngineTest::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Step();
}

void EngineTest::WriteAsset(const std::string& path, std::string_view text) const {
    const fs::path file = fs::path(folder_) / "assets" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void EngineTest::LoadSceneText(std::string_view json) {
    WriteAsset("scenes/Inline.json", json);
    LoadScene("Inline");
}

bool EngineTest::TakeError(std::string_view fragment) {
    return std::erase_if(errors_, [&](const std::string& error) {
               return error.find(fragment) != std::string::npos;
           }) > 0;
}

int EngineTest::LogCount(std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        lines_, [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

}  // namespace cog
