/// Where the operating system wants a program to keep a player's data.
#pragma once

#include <string>

namespace cog {

/// Not made here: the storage reports a folder that it cannot write.
std::string UserDataFolder(const std::string& program);

}  // namespace cog
