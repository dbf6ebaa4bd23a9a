/*
 * Reads the process's memory figures from Linux's /proc/self/status and turns kibibytes into
 * mebibytes.
 */
#include "playtest/memory_use.h"

#include <fstream>
#include <string>

namespace cog {
namespace {

constexpr double kKibibytesInMebibyte = 1024;

double StatusMebibytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != key) {
    }
    // Stays 0 when the file or the key is missing, as the read then fails.
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / kKibibytesInMebibyte;
}

}  // namespace

double ResidentMebibytes() { return StatusMebibytes("VmRSS:"); }
double PeakResidentMebibytes() { return StatusMebibytes("VmHWM:"); }

}  // namespace cog
