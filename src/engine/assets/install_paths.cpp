/*
 * Returns three locations fixed by macros at compile time, each as a new string.
 */
#include "engine/assets/install_paths.h"

namespace cog::InstallPaths {

std::string Source() { return COG_SOURCE_DIR; }
std::string Generated() { return COG_GENERATED_DIR; }
std::string FontFile() { return COG_FONT_FILE; }

}  // namespace cog::InstallPaths
