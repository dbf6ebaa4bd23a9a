/*
 * Switches scenes behind a cover whose fades run on one timer. LoadScene stores the wanted name
 * and shows the cover; when the two passes of that show have ended, the scene in between opens,
 * and SceneLoadScene there hides the cover and asks for the stored scene. Every pass is set under
 * the same timer key, so a new one takes the place of the one running, and each step of a show or
 * hide starts from the end of the pass before it.
 */
#include "core/extras/manager_scene.h"

#include <algorithm>

#include "core/manager_game.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace cog {

COG_COMPONENT(ManagerLoading);
COG_COMPONENT(SceneLoadScene);
COG_COMPONENT(SceneSplash);

namespace {
constexpr float kSwitchFade = 1;
}

void ManagerScene::LoadScene(std::string name) {
    // SceneLoadScene reads this name 0.3 s after its own start, long after this call has returned,
    // so it has to be stored before the switch begins.
    nextScene = std::move(name);
    ManagerGame::Clear();
    ManagerLoading::ShowLoadScene({Owner::Process(), [] { Scenes::Load(SceneLoadScene); }}, kSwitchFade);
}

void ManagerLoading::Describe(Fields& fields) {
    fields.Required("canvasLoadScene", canvasLoadScene)("imgLoadScene", imgLoadScene)("LoadConnect",
                                                                                      LoadConnect);
}

void ManagerLoading::OnCreate() {
    if (Instance) {
        // A second cover switches itself off and gets no timer; the first one stays in use.
        node().SetActive(false);
        return;
    }
    Instance = this;
    managerTimer = std::make_unique<ManagerTimer>(true);
    SetOpacity(0);
    SetBlocking(false);
    SetPicture(false);
    if (LoadConnect) LoadConnect->SetActive(false);
}

void ManagerLoading::ShowLoadScene(Callback<> act, float time) {
    const Ref<ManagerLoading> cover = Instance;
    if (!cover) {
        act();
        return;
    }
    // Nothing in a show lifts this block, so the action has to lead to HideLoadScene before the
    // screen takes touches again.
    cover->SetBlocking(true);
    cover->SetPicture(false);
    cover->Pass(true, time, [cover, act, time] {
        // The picture changes between the passes, while the fader is opaque, so the swap itself is
        // not seen.
        cover->SetPicture(true);
        cover->Pass(false, time, [act] { act(); });
    });
}

void ManagerLoading::HideLoadScene(float time) {
    const Ref<ManagerLoading> cover = Instance;
    if (!cover) return;
    cover->SetPicture(true);
    cover->SetBlocking(true);
    cover->Pass(true, time, [cover, time] {
        cover->SetPicture(false);
        cover->Pass(false, time, [cover] {
            cover->SetOpacity(0);
            cover->SetBlocking(false);
        });
    });
}

void ManagerLoading::Pass(bool rising, float time, Action then) {
    const Ref<ManagerLoading> self = this;
    managerTimer->Set(
        kTimerKey, time,
        [self, then] {
            if (self) then();
        },
        [self, rising](float remaining, float total) {
            if (!self) return;
            const float gone = rising ? total - remaining : remaining;
            // With a total of 1 s, 0.25 s into a rising pass gives 0.25 * 1.4 = 0.35, and so does
            // a falling pass with 0.25 s left. A total of 0 gives full opacity instead of a
            // division by zero.
            self->SetOpacity(total > 0 ? std::min(1.f, gone * kFadeSpeed / total) : 1.f);
        });
}

bool ManagerLoading::IsShow() const { return canvasLoadScene && canvasLoadScene->blocksRays; }
bool ManagerLoading::IsShowDone() const { return Opacity() == 1; }
float ManagerLoading::Opacity() const { return canvasLoadScene ? canvasLoadScene->alpha : 0; }

void ManagerLoading::SetBlocking(bool blocking) {
    if (!canvasLoadScene) return;
    canvasLoadScene->blocksRays = blocking;
    // The group passes touches only to what catches them: the fader's own picture does.
    if (const Ref<Graphic> fader = canvasLoadScene->GetComponent<Graphic>()) fader->rayTarget = true;
}

void ManagerLoading::SetPicture(bool shown) {
    if (imgLoadScene) imgLoadScene->SetActive(shown);
}

void ManagerLoading::SetOpacity(float opacity) {
    if (canvasLoadScene) canvasLoadScene->alpha = opacity;
}

void SceneLoadScene::OnStart() {
    ManagerLoading::HideLoadScene(kHideTime);
    CallLater("load", kHideTime, [] {
        // For an unknown name the scene in between stays open with the cover lifted, since the
        // hide runs on its own.
        if (!Scenes::Exists(ManagerScene::nextScene)) {
            Log::Warning("No scene is called \"{}\": staying here", ManagerScene::nextScene);
            return;
        }
        Scenes::LoadInBackground(ManagerScene::nextScene);
    });
}

void SceneSplash::Update() {
    if (!Input::PointerPressed()) return;
    ManagerLoading::ShowLoadScene({this, [] { ManagerLoading::HideLoadScene(kSwitchFade); }}, kSwitchFade);
}

}  // namespace cog
