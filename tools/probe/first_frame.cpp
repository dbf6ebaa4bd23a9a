/// Loaded into the game with LD_PRELOAD, it notes when the first frame reaches the window and ends the game
/// there, for timing a launch from outside: the wall clock in nanoseconds goes into the file that
/// COG_FIRST_FRAME_FILE names.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {
using Present = void (*)(void*);
}

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    if (const char* file = std::getenv("COG_FIRST_FRAME_FILE")) {
        std::ofstream(file) << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
    }
    _exit(EXIT_SUCCESS);
}
