/// Where the build put things. Compiled in, so that the programs run from any working directory.
#pragma once

#include <string>

namespace cog::InstallPaths {

/// The checkout, which holds assets/.
std::string Source();
/// Assets made by the build.
std::string Generated();
std::string FontFile();

}  // namespace cog::InstallPaths
