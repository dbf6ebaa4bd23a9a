#include "engine/main_loop.h"

int main() {
    return cog::RunInWindow({.title = "Cogwarden",
                             .folderName = "cogwarden",
                             .firstScene = "Start",
                             .icon = "portraits/tin_soldier"});
}
