/*
 * Wires two sample buttons to their actions once at start, and refits the camera after every
 * frame's updates so that it follows a change of screen size.
 */
#include "demo/example/sample_controls.h"

#include "core/extras/manager_scene.h"
#include "core/extras/manager_toast.h"
#include "demo/example/example_game_data.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace cog {

COG_COMPONENT(PressToast);
COG_COMPONENT(ReopenScene);
COG_COMPONENT(WholeViewCamera);

void PressToast::Describe(Fields& fields) {
    fields.Required("button", button).Required("message", message)("seconds", seconds);
}

void PressToast::OnStart() {
    button->onClick.Add(this, [this] { ManagerToast::Show(message, seconds); });
}

void ReopenScene::OnStart() {
    button->onClick.Add(this, [this] {
        if (const Ref<ExampleGameData> data = ExampleGameData::Instance()) data->Save(false);
        ManagerScene::LoadScene(node().SceneName());
    });
}

void WholeViewCamera::LateUpdate() {
    const Vec2 screen = Screen::Size();
    // An empty screen would mean dividing by zero below.
    if (screen.x <= 0 || screen.y <= 0) return;
    // The size is half the visible height. With 10.8 by 19.2, a 1080 by 1920 screen gives 9.6; a
    // 1080 by 2400 one needs 24 to fit the width, so 12.
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->size = std::max(height, width * screen.y / screen.x) / 2;
}

}  // namespace cog
