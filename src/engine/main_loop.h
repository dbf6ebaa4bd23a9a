/// The real game: the engine in a window, on the system's clock.
#pragma once

#include <string>

namespace cog {

struct AppInfo {
    std::string title;
    /// The name of its folder among the user's data.
    std::string folderName;
    std::string firstScene;
    /// The name of a picture.
    std::string icon;
};

/// Runs until the player quits, and answers the exit status. What stops the game is logged.
int RunInWindow(const AppInfo& app);

}  // namespace cog
