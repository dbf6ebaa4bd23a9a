#include "engine/main_loop.h"
#include "sdk/sdk.h"
#include "sdk/stand_in_services.h"

int main() {
    // Only the game's own window hands pages to the browser; the test tools keep the recording stand-in.
    cog::Sdk::Install(std::make_unique<cog::DesktopPages>());
    return cog::RunInWindow({.title = "Cogwarden",
                             .folderName = "cogwarden",
                             .firstScene = "Start",
                             .icon = "portraits/tin_soldier"});
}
