/// The running engine: it opens the assets and the storage, and computes one frame at a time.
/// Whoever owns it (the window's loop, the playtest driver) supplies input, time and drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace cog {

class ClockSource;

struct EngineOptions {
    /// Empty keeps nothing on disk.
    std::string dataFolder;
    /// Searched in order; empty means the shipped assets.
    std::vector<std::string> assetFolders;
    /// Loaded at the start of the first frame; may be empty.
    std::string scene;
    std::uint64_t seed = 1;
    Vec2 screenSize{1080, 1920};
    /// Null means the system's.
    const ClockSource* clock = nullptr;
};

/// One exists at a time.
class Engine {
public:
    /// Throws when the game cannot start; the message is meant for the player.
    explicit Engine(const EngineOptions& options);
    /// Tells the components that the app quits, and syncs the storage.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Everything in a frame but the drawing. Throws DataError after `Abort`.
    void Step(float seconds);
    void SetInBackground(bool inBackground);

    static bool IsInBackground();
    /// Raised after the components have been told: true on leaving, false on return.
    static Event<bool>& BackgroundChanged();
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Stops the program at the end of the frame, for shipped data that the game cannot run without.
    static void Abort(std::string reason);

private:
    void RunFixedUpdates();

    float fixedTimeOwed_ = 0;
};

}  // namespace cog
