#include "game/flow/splash.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/data/save_game.h"
#include "game/flow/load_scene.h"
#include "services/config.h"

namespace cog {

COG_COMPONENT(SplashScene);
COG_COMPONENT(UISplash);

void SplashScene::Describe(Fields& fields) {
    fields.State("count", count).State("isLoadOutro", isLoadOutro).State("isOutOfLoading", isOutOfLoading);
}

const char* SplashScene::FirstScene() {
    // A new player goes straight into the first battle, which teaches the board.
    return Varn::SaveGame::dataInGame.ChapterCurrent == 1 ? LoadScene::kBattle : LoadScene::kHome;
}

void SplashScene::OnStart() {
    // The game opens on the splash once, so the art that only it shows is freed as it ends.
    Scenes::ShowCurrentOnce();
    count = 0;
    isOutOfLoading = false;
    StartRoutine(Cap());
    StartRoutine(Loader());
}

Routine SplashScene::Cap() {
    co_await Seconds{kCap};
    isOutOfLoading = true;
}

Routine SplashScene::Loader() {
    // By now the start object has loaded the profile.
    co_await NextFrame{};
    const std::string scene = FirstScene();
    if (!Scenes::Exists(scene)) {
        Log::Warning("The scene \"{}\" is not part of this build; the splash stays", scene);
        co_return;
    }
    asyncOperation = Scenes::LoadInBackground(scene);
    asyncOperation->allowActivation = false;
    while (!asyncOperation->isDone) {
        if (asyncOperation->progress >= SceneLoad::kReady) {
            if (!isOutOfLoading && (!Config::FIRST_LOAD_ADS_DONE || count < kSettle))
                count += Time::Delta();
            else if (!std::exchange(isLoadOutro, true))
                StartRoutine(LoadOutro());
        }
        co_await NextFrame{};
    }
}

Routine SplashScene::LoadOutro() {
    Log::Debug("outtttttttt");
    if (LoadScene::ins) LoadScene::ins->LoadOutro();
    co_await Seconds{kOutro};
    Log::Debug("innnnnnnnnn");
    // The curtain outlives this scene, so it opens the new one after this object is gone.
    if (LoadScene::ins) LoadScene::ins->LoadIntro();
    asyncOperation->allowActivation = true;
}

Routine SplashScene::WaitForAds() {
    while (!isOutOfLoading) {
        if (Config::FIRST_LOAD_ADS_DONE && count >= kSettle) {
            CancelAllCalls();
            isOutOfLoading = true;
        } else {
            count += Time::Delta();
        }
        co_await NextFrame{};
    }
}

void UISplash::Describe(Fields& fields) {
    fields.Required("slide", slide);
    fields.State("a", a).State("isLoad", isLoad);
}

void UISplash::OnStart() {
    a = 0;
    slide->fillAmount = 0;
}

void UISplash::Update() {
    if (!isLoad) return;
    a += Time::Delta();
    slide->fillAmount = std::clamp(a, 0.f, 1.f);
}

}  // namespace cog
