/*
 * Passes each input to the target's Run once the shared driver stands; the driver and its
 * temporary folder are made at the first input and serve all later ones.
 */
#include "fuzz_engine.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "playtest/driver.h"

namespace cog::fuzz {
namespace {

namespace fs = std::filesystem;

std::string MakeFolder() {
    std::string folder = fs::temp_directory_path() / "cogwarden-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so the string holds the real name only after this call.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    return folder;
}

}  // namespace

const std::string& DataFolder() {
    static const std::string folder = MakeFolder();
    // Initialised after the folder, which it reads, and kept until the process exits.
    static const std::unique_ptr<Driver> driver = [] {
        // Unreadable input is expected here: what it logs is only noise.
        Log::SetSink([](Log::Level, std::string_view) {});
        EngineOptions options;
        options.dataFolder = folder;
        return std::make_unique<Driver>(options, *DateTime::From(2025, 3, 10, 9));
    }();
    return folder;
}

}  // namespace cog::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cog::fuzz::DataFolder();
    cog::fuzz::Run({data, size});
    return 0;
}
