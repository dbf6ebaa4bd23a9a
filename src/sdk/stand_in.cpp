#include "sdk/stand_in.h"

#include <mutex>

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace cog {
namespace {

struct Pending {
    std::int64_t dueFrame;
    std::function<void()> answer;
};

struct State {
    std::mutex lock;
    std::vector<Pending> pending;
    StandInScripts scripts;
    StandInBanners banners;
    std::optional<StandInScreen> screen;
    std::int64_t coverUntilFrame = -1;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

namespace StandIns {

StandInScripts& Scripts() { return TheState().scripts; }
StandInBanners& Banners() { return TheState().banners; }

// Kept apart from `State`, so `Reset` leaves its listeners in place.
Event<bool>& AppState() {
    static Event<bool> event;
    return event;
}

void Later(std::function<void()> answer, int frames) {
    State& state = TheState();
    const std::scoped_lock held(state.lock);
    // At frame 10, a request for 0 or 1 frames falls due at 11.
    state.pending.push_back({Time::Frame() + std::max(frames, 1), std::move(answer)});
}

void Pump() {
    State& state = TheState();
    std::vector<Pending> due;
    {
        const std::scoped_lock held(state.lock);
        auto split =
            std::stable_partition(state.pending.begin(), state.pending.end(),
                                  [](const Pending& item) { return item.dueFrame <= Time::Frame(); });
        // Moved out in the order asked, and run after the lock is released: an answer that calls
        // `Later` would otherwise lock the same mutex twice.
        due.assign(std::make_move_iterator(state.pending.begin()), std::make_move_iterator(split));
        state.pending.erase(state.pending.begin(), split);
    }
    // An answer may ask for more; those wait at least for the next frame.
    for (Pending& item : due) item.answer();
}

void EnsureHost() {
    if (Scenes::FindFirst<StandInHost>()) return;
    const Ref<Node> host = Node::Create("StandIns");
    host->AddComponent<StandInHost>();
    host->KeepAcrossScenes();
}

const StandInScreen* Current() {
    const auto& screen = TheState().screen;
    return screen ? &*screen : nullptr;
}

void Open(StandInScreen screen) {
    TheState().screen = std::move(screen);
    HoldCover(1);
}

void Answer(bool yes) {
    auto& screen = TheState().screen;
    if (!screen) return;
    // Taken out, and the view closed, before the call, so that the answer can open another view
    // without having it wiped.
    auto answer = std::move(screen->onAnswer);
    screen.reset();
    if (answer) answer(yes);
}

bool IsCovering() {
    const State& state = TheState();
    return state.screen.has_value() || Time::Frame() <= state.coverUntilFrame;
}

void HoldCover(int frames) {
    State& state = TheState();
    // The later end wins: with the cover held to frame 106, a hold of 1 frame at frame 100 changes
    // nothing.
    state.coverUntilFrame = std::max(state.coverUntilFrame, Time::Frame() + frames);
}

void Reset() {
    State& state = TheState();
    const std::scoped_lock held(state.lock);
    state.pending.clear();
    state.scripts = {};
    state.banners = {};
    state.screen.reset();
    state.coverUntilFrame = -1;
}

}  // namespace StandIns

void StandInHost::OnCreate() {
    Engine::BackgroundChanged().Add(this, [](bool inBackground) { StandIns::AppState()(!inBackground); });
}

void StandInHost::Update() {
    StandIns::Pump();
    auto& screen = TheState().screen;
    if (!screen || screen->countdown <= 0) return;
    screen->countdown -= Time::UnscaledDelta();
    if (screen->countdown > 0) return;
    // At 0 the next update stops at the check above. The callback is moved to a local because it
    // may close the view that held it.
    screen->countdown = 0;
    if (auto ended = std::move(screen->onCountdownEnd)) ended();
}

COG_COMPONENT(StandInHost);

}  // namespace cog
