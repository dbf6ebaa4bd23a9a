/// The frame pump. It outlives every scene; without it no named timer fires and no queued work runs.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace cog {

class CoreGame final : public Component {
public:
    static inline Ref<CoreGame> Instance;
    /// The switch of `Ez::Log` and `Ez::LogError`.
    static inline bool DEV = true;

    void Describe(Fields& fields) override {
        fields("initSDK", initSDK)("dev", dev).State("systemStartFrom", systemStartFrom);
    }

    /// Runs the action in the pump's next step. It takes no lock: call it from the main thread only.
    static void RunOnMainThread(Callback<> action);
    void Save() {}

private:
    void OnCreate() override;
    void Update() override;
    void RunQueuedActions();
    static void RaiseQueuedEvents();
    static void AdvanceTimers();

    bool initSDK = false;
    bool dev = false;
    /// The boot clock's milliseconds when the pump came up.
    std::int64_t systemStartFrom = 0;
    std::int64_t last = 0;
};

}  // namespace cog
