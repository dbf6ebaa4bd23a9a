/// The start object: it loads the tables and the profile, applies the daily and weekly resets that are
/// due, and from then on drives the manually updated tweens and the daily countdown every frame.
#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace cog {

class GameInit final : public Component {
public:
    static constexpr double kDay = DateTime::kSecondsPerDay;
    static constexpr double kWeek = 7 * kDay;
    static constexpr int kFrameRate = 60;

    /// Hours between this visit and the last one recorded; 0 until measured.
    static inline double hourDifference = 0;
    /// Seconds until the running app renews the daily missions and gifts.
    static inline double timeRefesh = kDay;

    void Describe(Fields& fields) override { fields.State("canUpdate", canUpdate); }

    /// For a scene opened without the start scene before it, as the playtest tool and tests do: loads
    /// the tables and the profile unless they are loaded already.
    static void LoadWhenOpenedAlone();

    /// The per-frame work runs.
    bool canUpdate = false;

private:
    void OnStart() override { StartRoutine(StartUp()); }
    void Update() override;

    Routine StartUp();
    static void CountVisit(DateTime now);
    static void ResetDaily();
    static void ResetWeekly();
};

}  // namespace cog
