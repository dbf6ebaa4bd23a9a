/// What every fuzz target stands on: one quiet engine for the whole process, on the shipped assets and a
/// data folder of its own, and the entry point that the fuzzer (or the corpus replayer) calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cog::fuzz {

/// Starts the engine at the first call; later calls answer the same data folder.
const std::string& DataFolder();

/// The input as text, as a reader of outside text receives it.
inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Each target defines it; it must return normally for every input.
void Run(std::span<const std::uint8_t> bytes);

}  // namespace cog::fuzz
