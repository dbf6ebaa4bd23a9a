#include "engine/platform/device_id.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

namespace cog {
namespace {

constexpr const char* kMachineIdFiles[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
// Mixed in, so that the identifier differs from those other programs derive from the same machine.
constexpr std::string_view kSalt = "cogwarden-device";

std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    for (const char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * kPrime;
    return hash;
}

std::string MachineText() {
    for (const char* path : kMachineIdFiles) {
        std::ifstream file(path);
        std::string text;
        if (file >> text && !text.empty()) return text;
    }
    // Without one the identifier lasts for this run only.
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

}  // namespace

const std::string& DeviceId() {
    static const std::string id = [] {
        constexpr std::uint64_t kBasisLow = 14695981039346656037ull;
        constexpr std::uint64_t kBasisHigh = 0x84222325cbf29ce4ull;
        const std::string source = std::string(kSalt) + MachineText();
        return fmt::format("{:016x}{:016x}", Fnv1a(source, kBasisHigh), Fnv1a(source, kBasisLow));
    }();
    return id;
}

}  // namespace cog
