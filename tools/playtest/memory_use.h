/// How much memory this process holds, as the system counts it.
#pragma once

namespace cog {

/// Resident now, in MiB.
double ResidentMebibytes();
/// The most that was ever resident, in MiB.
double PeakResidentMebibytes();

}  // namespace cog
