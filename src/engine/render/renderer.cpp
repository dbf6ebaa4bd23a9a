#include "engine/render/renderer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sorting.h"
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

void Renderer::Draw() {
    const Vec2 screen = Screen::Size();
    const int sceneId = Scenes::Roots().front()->InstanceId();
    if (std::exchange(sceneId_, sceneId) != sceneId) atlas_.StartScene();
    atlas_.BeginFrame(std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y));

    // A frame that shows new pictures is built twice: the first time notes them, so that they are
    // rasterised together on every core rather than one after another.
    atlas_.NoteMisses(true);
    list_.Begin(Camera::View(), screen);
    DrawScenes(list_);
    atlas_.NoteMisses(false);
    if (atlas_.RasteriseNoted()) {
        list_.Begin(Camera::View(), screen);
        DrawScenes(list_);
    }
    DebugLines::Draw(list_);
    device_.BeginFrame(RoundToInt(screen.x), RoundToInt(screen.y), Background());
    list_.Submit(device_);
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
    renderer.Draw();
    return renderer.DrawCalls();
}

}  // namespace cog
