#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/prefetch.h"
#include "engine/render/sorting.h"
#include "engine/render/text_layout.h"
#include "engine/render/world/debug_lines.h"
#include "engine/scene/scenes.h"

namespace cog {
namespace {

const Vec2 kDesignSize{1080, 1920};

Pixel Background() {
    const Color color = Camera::Main() ? Camera::Main()->background : Camera::kDefaultBackground;
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(1)};
}

}  // namespace

TextureId TextureWatch::CreateTexture(int width, int height) {
    changed_ = true;
    return device_.CreateTexture(width, height);
}

void TextureWatch::DestroyTexture(TextureId texture) {
    changed_ = true;
    device_.DestroyTexture(texture);
}

void TextureWatch::Upload(TextureId texture, int x, int y, const Bitmap& bitmap) {
    changed_ = true;
    device_.Upload(texture, x, y, bitmap);
}

void Renderer::Draw() {
    Build();
    Submit(Whole());
}

bool Renderer::DrawChanged() {
    // Built even when it will be drawn whole anyway, so that the next frame is compared with this one.
    Build();
    if (std::exchange(stale_, false)) changes_.assign(1, Whole());
    if (changes_.empty()) return false;
    if (changes_.front() == Whole()) {
        Submit(Whole());
        return true;
    }
    for (const PixelRect area : changes_) Submit(area);
    return true;
}

void Renderer::Build() {
    const Vec2 screen = Screen::Size();
    const int sceneId = Scenes::Roots().front()->InstanceId();
    if (std::exchange(sceneId_, sceneId) != sceneId) atlas_.StartScene(sceneMayReturn_);
    sceneMayReturn_ = Scenes::CurrentMayReturn();
    atlas_.BeginFrame(std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y));
    WarmAsked(screen);

    const DrawList& last = lists_[current_];
    current_ = 1 - current_;
    DrawList& list = lists_[current_];
    // A frame that shows new pictures is built twice: the first time notes them, so that they are
    // rasterised together on every core rather than one after another.
    atlas_.NoteMisses(true);
    list.Begin(Camera::View(), screen);
    DrawScenes(list);
    atlas_.NoteMisses(false);
    if (atlas_.RasteriseNoted()) {
        list.Begin(Camera::View(), screen);
        DrawScenes(list);
    }
    DebugLines::Draw(list);
    list.JoinBatches();

    const Frame frame{RoundToInt(screen.x), RoundToInt(screen.y), Background()};
    const bool resized = std::exchange(frame_, frame) != frame;
    // A raster may have been written where the last frame showed another.
    const bool texturesChanged = watch_.TakeChange();
    if (resized || texturesChanged || !list.FindChanges(last, changes_)) changes_.assign(1, Whole());
}

void Renderer::WarmAsked(Vec2 screen) {
    // What is asked for ahead waits for a renderer that makes it ahead; others draw as ever.
    if (!atlas_.MakesNewStepsAhead()) return;
    // In pixels, as the draw list scales a picture or a text stretched so.
    const auto pixels = [&](Vec2 stretch, bool inWorld) {
        const Vec2 scaled = stretch * (inWorld ? screen / Camera::View().Size() : Vec2(atlas_.BaseScale()));
        return std::max(std::sqrt(scaled.x * scaled.y),
                        std::min(std::max(scaled.x, scaled.y), atlas_.BaseScale()));
    };
    for (const Prefetch::Request& request : Prefetch::Take()) {
        atlas_.Warm(request.sprite.picture()->document, request.part, PictureVariant::Plain,
                    pixels(request.stretch, request.inWorld));
    }
    for (const Prefetch::Letters& letters : Prefetch::TakeLetters()) {
        const float fontPixels = pixels(letters.stretch, letters.inWorld);
        for (const char32_t character : letters.characters) {
            for (const float outline : letters.outlines)
                atlas_.WarmGlyph(TextLayout::Font(), character, fontPixels, outline);
        }
    }
}

PixelRect Renderer::Whole() const { return {0, 0, frame_.width, frame_.height}; }

void Renderer::Submit(PixelRect area) {
    if (area == Whole()) {
        device_.BeginFrame(frame_.width, frame_.height, frame_.background);
    } else {
        device_.BeginFrameArea(frame_.width, frame_.height, frame_.background, area);
    }
    lists_[current_].Submit(device_);
}

Renderer& OffscreenRenderer::Target::Open(std::unique_ptr<GraphicsDevice> (*createDevice)()) {
    if (!renderer) {
        device = createDevice();
        renderer = std::make_unique<Renderer>(*device);
    }
    return *renderer;
}

Bitmap OffscreenRenderer::Capture() {
    drawing_.Open(CreateOffscreenDevice).Draw();
    return drawing_.device->ReadFrame();
}

int OffscreenRenderer::CountDrawCalls() {
    Renderer& renderer = counting_.Open(CreateNullDevice);
    renderer.MakeNewStepsAhead(countsEveryFrame_);
    renderer.Draw();
    return renderer.DrawCalls();
}

}  // namespace cog
