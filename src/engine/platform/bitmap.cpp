/*
 * Turns SDL surfaces into premultiplied RGBA bitmaps, and lends bitmaps to SDL as surfaces for
 * saving. RasteriseSvg ends in ToBitmap, and WritePng starts from ViewAsSurface.
 */
#include "engine/platform/bitmap.h"

#include <SDL_image.h>

#include "engine/platform/sdl_support.h"

namespace cog {

Bitmap ToBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) {
        ThrowSdlError("Cannot convert a picture");
    }
    for (Pixel *pixel = bitmap.Row(0), *end = bitmap.Row(bitmap.height); pixel != end; ++pixel) {
        if (pixel->a == 255) continue;
        // Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51, where
        // plain division gives 50.
        pixel->r = static_cast<std::uint8_t>((pixel->r * pixel->a + 127) / 255);
        pixel->g = static_cast<std::uint8_t>((pixel->g * pixel->a + 127) / 255);
        pixel->b = static_cast<std::uint8_t>((pixel->b * pixel->a + 127) / 255);
    }
    return bitmap;
}

Bitmap RasteriseSvg(std::string_view document) {
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!source) ThrowSdlError("Cannot read a picture");
    const SdlPtr<SDL_Surface> surface(IMG_LoadSVG_RW(source));
    // The loader leaves the stream open, so it is closed here, before a failure can throw.
    SDL_RWclose(source);
    if (!surface) ThrowSdlError("Cannot draw a picture");
    return ToBitmap(*surface);
}

// The surface borrows the pixels: the bitmap must outlive it and keep its storage. Null when SDL
// cannot make it.
SdlPtr<SDL_Surface> ViewAsSurface(const Bitmap& bitmap) {
    // SDL takes writable pixels even where it only reads them.
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
        bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const SdlPtr<SDL_Surface> surface = ViewAsSurface(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        ThrowSdlError("Cannot write " + file.string());
}

}  // namespace cog
