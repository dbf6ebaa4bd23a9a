/// The game speed, and the queues and registries that the frame pump (`CoreGame`) works through.
#pragma once

#include <vector>

#include "core/manager_event.h"

namespace cog {

class ManagerSpine;
class ManagerTimer;

class ManagerGame {
public:
    static constexpr float kTopSpeed = 2;

    /// The chosen speed times the wave's bonus, at most `kTopSpeed`. It reads a product and
    /// `SetTimeScale` writes one factor, so never save and restore it.
    static float TIME_SCALE() {
        return time_scale * speedBonus > kTopSpeed ? kTopSpeed : time_scale * speedBonus;
    }
    static void SetTimeScale(float speed) { time_scale = speed; }

    static std::vector<Callback<>>& ListAction();
    static std::vector<RaiseEventObject>& ListEvent();
    /// A set that has left is null until the pump's next step.
    static const std::vector<ManagerTimer*>& ListTimer();
    static const std::vector<Ref<ManagerSpine>>& ListSpine();

    static void AddTimer(ManagerTimer& set);
    static void RemoveTimer(ManagerTimer& set);
    /// Room in the pump for this many sets.
    static void ReserveTimerSets(std::size_t sets);
    static void AddSpine(ManagerSpine& follower);
    static void RemoveSpine(ManagerSpine& follower);

    /// The reset at a scene change. Timer sets keep their timers, and the speed bonus stays.
    static void Clear();

    static void InitSDK() {}
    static void LogInServices() {}
    static void InitAdsIAP() { IsInitialized = true; }

    /// The wave's bonus; the game knows it as `StatGame::TIME_SCALE_BONUS`.
    static inline float speedBonus = 1;
    static inline bool IsInitialized = false;

private:
    friend class CoreGame;
    static void CloseTimerGaps();

    static inline float time_scale = 1;
    /// Holds the first values of the speed for `ProcessState`.
    static const bool firstValuesKept_;
};

}  // namespace cog
