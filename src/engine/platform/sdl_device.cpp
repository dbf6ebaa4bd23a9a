/*
 * Draws premultiplied textured triangles through an SDL renderer. The constructor asks once
 * whether that renderer takes the premultiplied blend mode, and texture making, uploads and
 * drawing all follow the answer kept in `straightAlpha_`. A frame opens with BeginArea or
 * BeginPart, which set the viewport and `limit_`; each Draw then cuts its clip to `limit_` and
 * submits triangles. ReadFrame relies on the size that the last BeginArea stored.
 */
#include "engine/platform/sdl_device.h"

#include <algorithm>

namespace cog {
namespace {

// The result is source + target * (1 - source alpha). Half-transparent red held as (128, 0, 0,
// 128) over white gives 128 + 127 = 255 in red and 127 in green. A source with alpha 0 is simply
// added to the target, which is how additive colours work here.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Undoes the multiplication by alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. A
// channel above its alpha, such as 200 at 100, would give 510 and is held at 255. Alpha 0 returns
// early, which avoids a division by zero and keeps the channels of an additive colour.
Pixel ToStraight(Pixel pixel) {
    if (pixel.a == 0) return pixel;
    const auto channel = [&](int value) {
        return static_cast<std::uint8_t>(std::min(255, value * 255 / pixel.a));
    };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

bool IsAdditive(Pixel color) { return color.a == 0 && color != Pixel{}; }

// Rectangles that do not meet give a negative size: spans 0 to 10 and 20 to 30 yield left 20 and
// width -10. Callers have to test the result before using it, as Draw does.
PixelRect Overlap(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

SdlPtr<SDL_Renderer> CreateSdlRenderer(SDL_Window& window) {
    // Textured, tinted triangles are all that is drawn, which the fixed pipeline draws to the same pixels.
    // SDL's shaders would be compiled all at once as the renderer starts, for formats never used: in Mesa's
    // software driver their compiled state holds 5 to 8 MiB for the whole run. The environment still
    // decides where it names the hint.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_OPENGL_SHADERS, "0", SDL_HINT_DEFAULT);
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    // Reached only when no accelerated renderer starts. An error is thrown only if this one fails
    // too, with SDL's latest message.
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) ThrowSdlError("Cannot start drawing");
    return renderer;
}

SdlDevice::SdlDevice(SdlPtr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
    // SDL refuses a blend mode that the renderer cannot do, so a failure here is the answer sought
    // and not an error.
    straightAlpha_ = SDL_SetRenderDrawBlendMode(Handle(), PremultipliedBlend()) != 0;
    // Fills must overwrite: BeginPart paints its background over the pixels of an earlier frame.
    SDL_SetRenderDrawBlendMode(Handle(), SDL_BLENDMODE_NONE);
}

void SdlDevice::BeforeTextureChange() { SDL_RenderFlush(Handle()); }

void SdlDevice::AfterTextureChange() {
    // An untextured point outside the target, which draws nothing.
    SDL_RenderDrawPoint(Handle(), -1, -1);
}

TextureId SdlDevice::CreateTexture(int width, int height) {
    BeforeTextureChange();
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) ThrowSdlError("Cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // With straight alpha the mode is left unset, since SubmitStraight chooses it for each run of
    // triangles.
    if (!straightAlpha_) SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
    AfterTextureChange();

    // An id is an index into `textures_`, and the first empty slot is used again. With ids 0, 1
    // and 2 taken, destroying 1 makes the next texture 1. A failed creation has thrown by now, so
    // no slot is lost.
    auto slot = std::ranges::find(textures_, nullptr, &SdlPtr<SDL_Texture>::get);
    if (slot == textures_.end()) slot = textures_.emplace(slot);
    *slot = std::move(texture);
    return static_cast<TextureId>(slot - textures_.begin());
}

// The slot stays, empty, because erasing it would shift the ids of the textures behind it.
void SdlDevice::DestroyTexture(TextureId texture) { textures_[texture].reset(); }

void SdlDevice::Upload(TextureId texture, int x, int y, const Bitmap& bitmap) {
    std::vector<Pixel> straight;
    // The texture has to hold the same kind of alpha as the blend modes used on it. `straight`
    // stays empty when no conversion is needed.
    if (straightAlpha_) std::ranges::transform(bitmap.pixels, std::back_inserter(straight), ToStraight);
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    BeforeTextureChange();
    SDL_UpdateTexture(textures_[texture].get(), &area,
                      straightAlpha_ ? straight.data() : bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Pixel)));
    AfterTextureChange();
}

void SdlDevice::BeginArea(PixelRect area, Pixel background, Pixel outside) {
    frame_ = area;
    // Counted from the corner of `area`, not of the target, because the viewport set below moves
    // the origin there.
    limit_ = {0, 0, area.width, area.height};
    SDL_RenderSetViewport(Handle(), nullptr);
    SDL_RenderSetClipRect(Handle(), nullptr);
    // SDL_RenderClear ignores the viewport and paints the whole target, so the colour of the bars
    // goes first and the background is filled over it.
    SDL_SetRenderDrawColor(Handle(), outside.r, outside.g, outside.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(Handle());

    const SDL_Rect viewport = ToSdl(area);
    SDL_RenderSetViewport(Handle(), &viewport);
    if (background == outside) return;
    SDL_SetRenderDrawColor(Handle(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(Handle(), nullptr);
}

// `frame_` is left alone, so ReadFrame still answers the size of the whole frame. With the
// viewport reset, `part` counts from the corner of the target.
void SdlDevice::BeginPart(PixelRect part, Pixel background) {
    limit_ = part;
    SDL_RenderSetViewport(Handle(), nullptr);
    const SDL_Rect area = ToSdl(part);
    SDL_RenderSetClipRect(Handle(), &area);
    SDL_SetRenderDrawColor(Handle(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(Handle(), &area);
}

void SdlDevice::Draw(TextureId texture, PixelRect clip, std::span<const Vertex> vertices,
                     std::span<const int> indices) {
    clip = Overlap(clip, limit_);
    // Submit takes the first vertex by reference, so an empty list must not reach it; having an
    // index implies having a vertex.
    if (clip.Empty() || indices.empty()) return;
    const SDL_Rect area = ToSdl(clip);
    SDL_RenderSetClipRect(Handle(), &area);
    if (straightAlpha_) {
        SubmitStraight(textures_[texture].get(), vertices, indices);
    } else {
        Submit(textures_[texture].get(), vertices, indices);
    }
}

// SDL reads positions, colours and texture coordinates straight out of the vertex array, stepping
// by sizeof(Vertex). This needs `y` right behind `x`, `v` right behind `u`, and a Pixel laid out
// like SDL_Color.
void SdlDevice::Submit(SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(Handle(), texture, &first.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                          sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
}

// Cuts the indices into runs of triangles that share a blend mode and submits them in order, so
// overlaps come out as asked. Two normal triangles and an additive one become calls with 6 and 3
// indices. The number of indices must be a multiple of three, and the first corner decides for its
// triangle.
void SdlDevice::SubmitStraight(SDL_Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    straightVertices_.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : straightVertices_) {
        const bool additive = IsAdditive(vertex.color);
        vertex.color = ToStraight(vertex.color);
        // SDL's additive mode multiplies the source by its alpha, so an alpha left at 0 would add
        // nothing.
        if (additive) vertex.color.a = SDL_ALPHA_OPAQUE;
    }
    while (!indices.empty()) {
        // Asks the caller's vertices, because the converted copies have lost the zero alpha that
        // marks an additive colour.
        const bool additive = IsAdditive(vertices[indices[0]].color);
        std::size_t count = 3;
        while (count < indices.size() && IsAdditive(vertices[indices[count]].color) == additive) count += 3;
        SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        Submit(texture, straightVertices_, indices.first(count));
        indices = indices.subspan(count);
    }
}

Bitmap SdlDevice::ReadFrame() {
    Bitmap bitmap(frame_.width, frame_.height);
    if (SDL_RenderReadPixels(Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             frame_.width * static_cast<int>(sizeof(Pixel))) != 0) {
        ThrowSdlError("Cannot read the frame");
    }
    // Blending may leave any alpha in the target, so it is replaced. `Row(height)` serves as the
    // end, one past the last pixel.
    for (Pixel *pixel = bitmap.Row(0), *end = bitmap.Row(bitmap.height); pixel != end; ++pixel) {
        pixel->a = SDL_ALPHA_OPAQUE;
    }
    return bitmap;
}

}  // namespace cog
