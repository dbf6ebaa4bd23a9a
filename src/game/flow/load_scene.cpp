#include "game/flow/load_scene.h"

#include "core/manager_game.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game/data/stat_game.h"

namespace cog {

COG_COMPONENT(LoadScene);
COG_COMPONENT(KeepAcrossScenes);
COG_PROCESS_STATE(LoadScene::indexTabHome);

void LoadScene::Describe(Fields& fields) {
    fields.Required("imgBlock", imgBlock).Required("_animator", _animator);
}

void LoadScene::OnCreate() {
    if (!ins) ins = this;
}

bool LoadScene::IsBlocking() const { return imgBlock && imgBlock->IsActive(); }

void LoadScene::Curtain(std::string_view state) {
    if (_animator) _animator->Play(state);
}

void LoadScene::LoadOutro() {
    Curtain("out");
    imgBlock->SetActive(true);
}

void LoadScene::LoadIntro() { StartRoutine(Intro()); }

Routine LoadScene::Intro() {
    co_await Seconds{kTransition};
    imgBlock->SetActive(false);
    Curtain("in");
    co_await Seconds{kTransition};
}

void LoadScene::LoadSceneRandomType(const std::string& nameScene, int indexTab) {
    // Resetting the framework for a scene that cannot open would leave the current one without its events
    // and timers, so a missing scene changes nothing.
    if (!nameScene.empty() && !Scenes::Exists(nameScene)) {
        Log::Warning("The scene \"{}\" is not part of this build; staying in \"{}\"", nameScene,
                     Scenes::CurrentName());
        return;
    }
    Tween::KillAll();
    // The blocker goes up in this very call, so a second press cannot start a second switch.
    StartRoutine(Switch(nameScene));
    indexTabHome = indexTab;
}

Routine LoadScene::Switch(std::string nameScene) {
    Curtain("outcloud");
    imgBlock->SetActive(true);
    co_await Seconds{kTransition};
    ManagerGame::Clear();
    // A battle left during a wave, or lost, must not carry its bonus into the next one.
    StatGame::TIME_SCALE_BONUS = 1;
    if (!nameScene.empty()) Scenes::Load(nameScene);
    co_await Seconds{kTransition};
    imgBlock->SetActive(false);
    Curtain("incloud");
    co_await Seconds{kTransition};
}

void KeepAcrossScenes::OnCreate() { node().KeepAcrossScenes(); }

}  // namespace cog
