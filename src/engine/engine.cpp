/*
 * Sets up the engine's subsystems, runs them through one frame per `Step` and shuts them down
 * again. Input queued by the owner takes effect in the middle of the step, after scenes have been
 * updated and before the game's updates run. Requests to quit or abort are only noted in variables
 * shared by the static functions: the owner polls the first, and `Step` throws for the second.
 */
#include "engine/engine.h"

#include "engine/assets/assets.h"
#include "engine/assets/install_paths.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"

namespace cog {
namespace {

bool isInBackground = false;
bool isQuitRequested = false;
std::string abortReason;
std::shared_ptr<SceneLoad> firstScene;

std::vector<std::string> AssetFolders(std::vector<std::string> folders) {
    if (folders.empty()) folders.push_back(InstallPaths::Source() + "/assets");
    folders.push_back(InstallPaths::Generated());
    return folders;
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    // These variables outlive an engine, so a new one must clear what the last one left.
    isInBackground = isQuitRequested = false;
    abortReason.clear();
    Clock::SetSource(options.clock);
    Random::Seed(options.seed);
    Time::Reset();
    Input::Reset();
    Screen::SetSize(options.screenSize);
    Assets::SetFolders(AssetFolders(options.assetFolders), options.dataFolder);
    Storage::Open(options.dataFolder);
    Scenes::Open();
    firstScene = options.scene.empty() ? nullptr : Scenes::Load(options.scene);
}

// Storage closes after the scenes, and is synced only once the components have heard of the quit,
// so what they store in answer is included.
Engine::~Engine() {
    LifeCycle::AnnounceQuit();
    Storage::Sync();
    Scenes::Close();
    Routines::Clear();
    DelayedCalls::Clear();
    Tween::Clear();
    Ui::Reset();
    Storage::Close();
    Clock::SetSource(nullptr);
}

void Engine::Step(float seconds) {
    Time::Advance(seconds);
    Scenes::Update();
    if (firstScene && !firstScene->error.empty()) throw DataError("the first scene cannot be loaded");
    // Starts run again after the pointer events and after the updates, so that components made
    // there are started before the next phase.
    LifeCycle::RunStarts();

    Input::BeginFrame();
    Ui::DispatchPointers();
    LifeCycle::RunStarts();

    RunFixedUpdates();
    LifeCycle::RunUpdates();
    Routines::Update();
    DelayedCalls::Update();
    Tween::Update();

    LifeCycle::RunStarts();
    LifeCycle::RunLateUpdates();
    LifeCycle::DestroyDoomed();
    Ui::Arrange();
    Storage::Commit();
    // Checked last, so the frame in which `Abort` was called still commits its storage.
    if (!abortReason.empty()) throw DataError(abortReason);
}

void Engine::RunFixedUpdates() {
    fixedTimeOwed_ += Time::Delta();
    // The rest is carried over: were the fixed step 0.02 s, a frame of 0.05 s would run two and
    // keep 0.01 s. A short frame may run none.
    while (fixedTimeOwed_ >= Time::kFixedDelta) {
        LifeCycle::RunFixedUpdates();
        fixedTimeOwed_ -= Time::kFixedDelta;
    }
}

void Engine::SetInBackground(bool inBackground) {
    // Being told the same state twice does nothing.
    if (std::exchange(isInBackground, inBackground) == inBackground) return;
    if (inBackground) Input::CancelTouches();
    LifeCycle::AnnouncePause(inBackground);
    BackgroundChanged()(inBackground);
    Storage::Sync();
}

bool Engine::IsInBackground() { return isInBackground; }
void Engine::RequestQuit() { isQuitRequested = true; }
bool Engine::IsQuitRequested() { return isQuitRequested; }
void Engine::Abort(std::string reason) { abortReason = std::move(reason); }

Event<bool>& Engine::BackgroundChanged() {
    static Event<bool> event;
    return event;
}

}  // namespace cog
