/// The textures and triangles of a graphics device on SDL's renderer; where the frame goes is left open.
#pragma once

#include <vector>

#include "engine/platform/graphics_device.h"
#include "engine/platform/sdl_support.h"

namespace cog {

class SdlDevice : public GraphicsDevice {
public:
    TextureId CreateTexture(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    void Upload(TextureId texture, int x, int y, const Bitmap& bitmap) override;
    void Draw(TextureId texture, PixelRect clip, std::span<const Vertex> vertices,
              std::span<const int> indices) override;
    Bitmap ReadFrame() override;

protected:
    explicit SdlDevice(SdlPtr<SDL_Renderer> renderer);

    /// Clears the whole target to `outside` and confines drawing to `area`, cleared to `background`.
    void BeginArea(PixelRect area, Pixel background, Pixel outside);
    /// Keeps what the target holds from the frame begun last, which covered it whole, and confines drawing to
    /// `part` of it, cleared to `background`.
    void BeginPart(PixelRect part, Pixel background);
    SDL_Renderer* Handle() const { return renderer_.get(); }
    /// Making or filling a texture turns texturing off behind the back of SDL's OpenGL renderer when it draws
    /// without shaders, and textured triangles after it would come out white. The triangles already asked for
    /// are drawn before, and an untextured drawing after it makes the renderer turn texturing on again.
    void BeforeTextureChange();
    void AfterTextureChange();

private:
    void Submit(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    void SubmitStraight(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    SdlPtr<SDL_Renderer> renderer_;
    std::vector<SdlPtr<SDL_Texture>> textures_;
    PixelRect frame_;
    /// Where drawing may change the frame, from its top left.
    PixelRect limit_;
    /// The software renderer cannot blend premultiplied colours, so they are converted back for it.
    bool straightAlpha_ = false;
    std::vector<Vertex> straightVertices_;
};

/// Prefers the graphics card, and falls back on software.
SdlPtr<SDL_Renderer> CreateSdlRenderer(SDL_Window& window);

}  // namespace cog
