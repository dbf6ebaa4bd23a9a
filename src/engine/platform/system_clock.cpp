/*
 * Answers the time in UTC, in the local zone and since boot, all read from the system's clocks
 * through one shared object.
 */
#include <ctime>

#include "engine/base/clock.h"

namespace cog {
namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class LinuxClock final : public ClockSource {
public:
    DateTime Utc() const override { return DateTime::FromUnixSeconds(Read(CLOCK_REALTIME)); }
    // This clock also counts time spent suspended, and setting the date does not move it.
    double SecondsSinceBoot() const override { return Read(CLOCK_BOOTTIME); }

    DateTime Local() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Two hours east of Greenwich, `tm_gmtoff` is 7200.
        return Utc().AddSeconds(static_cast<double>(local.tm_gmtoff));
    }
};

}  // namespace

const ClockSource& SystemClock() {
    static const LinuxClock clock;
    return clock;
}

}  // namespace cog
