/// The device's wall clock and boot clock. The source is injected, so that tests and replays own time.
#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace cog {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual DateTime Utc() const = 0;
    virtual DateTime Local() const = 0;
    /// Counts time asleep too, and never goes back.
    virtual double SecondsSinceBoot() const = 0;
};

/// Implemented by the platform layer.
const ClockSource& SystemClock();

namespace Clock {
/// The source must outlive its use; null restores the system's clock.
void SetSource(const ClockSource* source);
DateTime UtcNow();
DateTime LocalNow();
double SecondsSinceBoot();
inline std::int64_t MillisSinceBoot() { return static_cast<std::int64_t>(SecondsSinceBoot() * 1000); }
}  // namespace Clock

}  // namespace cog
