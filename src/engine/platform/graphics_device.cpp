#include "engine/platform/graphics_device.h"

#include <cstdlib>

#include "engine/platform/sdl_device.h"

namespace cog {
namespace {

/// Mesa's software driver would start a drawing thread for every core and a shader cache writer, which stay
/// until the process ends. Off-screen pictures draw as fast on the calling thread, and without the idle
/// threads, tests that run side by side do not starve each other, nor does the leak checker have to stop
/// them all at exit. What the environment already says holds.
bool LoadOffscreenDriver() {
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return SDL_VideoInit("offscreen") == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

/// Stays loaded for the rest of the process: Mesa is slow to start, and leaks when it is unloaded.
bool HasOffscreenDriver() {
    static const bool loaded = LoadOffscreenDriver();
    return loaded;
}

/// A base class, so that it is built before the renderer and outlives it.
struct HiddenSurface {
    /// Mesa's driver filters and is several times quicker; plain software is the last resort.
    SdlPtr<SDL_Renderer> OpenRenderer() {
        if (HasOffscreenDriver())
            window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        if (window) return CreateSdlRenderer(*window);

        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
        SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) ThrowSdlError("Cannot start drawing");
        return renderer;
    }

    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Surface> surface;
};

class OffscreenDevice final : private HiddenSurface, public SdlDevice {
public:
    OffscreenDevice() : SdlDevice(OpenRenderer()) {}

    void BeginFrame(int width, int height, Pixel background) override {
        const PixelRect area{0, 0, width, height};
        if (area != targetArea_) {
            BeforeTextureChange();
            target_.reset(
                SDL_CreateTexture(Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
            AfterTextureChange();
            if (!target_ || SDL_SetRenderTarget(Handle(), target_.get()) != 0)
                ThrowSdlError("Cannot draw off screen");
            targetArea_ = area;
        }
        BeginArea(area, background, background);
    }

    void BeginFrameArea(int width, int height, Pixel background, PixelRect area) override {
        if (PixelRect{0, 0, width, height} != targetArea_) return BeginFrame(width, height, background);
        BeginPart(area, background);
    }

private:
    SdlPtr<SDL_Texture> target_;
    PixelRect targetArea_;
};

class NullDevice final : public GraphicsDevice {
public:
    TextureId CreateTexture(int, int) override { return nextTexture_++; }
    void DestroyTexture(TextureId) override {}
    void Upload(TextureId, int, int, const Bitmap&) override {}
    void BeginFrame(int, int, Pixel) override {}
    void Draw(TextureId, PixelRect, std::span<const Vertex>, std::span<const int>) override {}
    Bitmap ReadFrame() override { return {}; }

private:
    TextureId nextTexture_ = 0;
};

}  // namespace

std::unique_ptr<GraphicsDevice> CreateOffscreenDevice() { return std::make_unique<OffscreenDevice>(); }

std::unique_ptr<GraphicsDevice> CreateNullDevice() { return std::make_unique<NullDevice>(); }

}  // namespace cog
