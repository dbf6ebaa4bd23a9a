/*
 * Answers time queries from the injected source, or from the system's clock while none is set. The
 * choice is made on each call, so a switch takes effect at once.
 */
#include "engine/base/clock.h"

namespace cog {
namespace {

const ClockSource* injected = nullptr;

const ClockSource& Source() { return injected ? *injected : SystemClock(); }

}  // namespace

void Clock::SetSource(const ClockSource* source) { injected = source; }
DateTime Clock::UtcNow() { return Source().Utc(); }
DateTime Clock::LocalNow() { return Source().Local(); }
double Clock::SecondsSinceBoot() { return Source().SecondsSinceBoot(); }

}  // namespace cog
