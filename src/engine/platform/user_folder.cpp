/*
 * Picks the data folder from the environment, XDG_DATA_HOME before HOME, and treats a variable
 * that is set but empty as missing.
 */
#include "engine/platform/user_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace cog {

std::string UserDataFolder(const std::string& program) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data + ("/" + program);
    if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.local/share/" + program);
    throw std::runtime_error("There is nowhere to save the game: neither HOME nor XDG_DATA_HOME is set.");
}

}  // namespace cog
