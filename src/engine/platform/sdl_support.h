/// Ownership and error helpers shared by the files that call SDL.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/bitmap.h"

namespace cog {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Copies a surface with straight alpha.
Bitmap ToBitmap(SDL_Surface& surface);

/// A surface over the bitmap's own pixels, for reading only.
SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap);

}  // namespace cog
