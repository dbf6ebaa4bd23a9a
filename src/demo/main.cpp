/*
 * Opens the sample scene in a window; the loop's result becomes the exit code.
 */
#include "engine/main_loop.h"

int main() {
    return cog::RunInWindow({.title = "Cogwarden samples",
                             .folderName = "cogwarden-samples",
                             .firstScene = "ExampleScene",
                             .icon = "portraits/tin_soldier"});
}
