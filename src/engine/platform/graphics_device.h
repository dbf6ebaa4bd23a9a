/// What the renderer asks of the graphics hardware: textures and textured triangles.
#pragma once

#include <memory>
#include <span>

#include "engine/platform/bitmap.h"

namespace cog {

using TextureId = int;

/// Positions are pixels from the top left of the frame.
struct Vertex {
    float x = 0, y = 0;
    Pixel color;
    float u = 0, v = 0;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// The content is undefined until uploaded.
    virtual TextureId CreateTexture(int width, int height) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual void Upload(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;

    virtual void BeginFrame(int width, int height, Pixel background) = 0;
    /// Draws only `area` of a frame of the size drawn last, on a device that keeps what it drew: the rest
    /// stays as it was. Any other device draws the whole frame.
    virtual void BeginFrameArea(int width, int height, Pixel background, PixelRect area) {
        (void)area;
        BeginFrame(width, height, background);
    }
    /// One draw call.
    virtual void Draw(TextureId texture, PixelRect clip, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    /// The frame drawn since `BeginFrame`.
    virtual Bitmap ReadFrame() = 0;
};

/// Draws into memory and needs no display.
std::unique_ptr<GraphicsDevice> CreateOffscreenDevice();

/// Takes everything and draws nothing: for counting draw calls and for benchmarks.
std::unique_ptr<GraphicsDevice> CreateNullDevice();

}  // namespace cog
