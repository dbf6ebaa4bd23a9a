/// A number with keyed modifiers, added, multiplying or reducing, each of which may expire after a time of
/// game speed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/manager_timer.h"

namespace cog {

struct MODableData {
    std::string key;
    float value = 0;
    /// False adds; true multiplies, and a negative value reduces.
    bool factor = false;
};

class MODableValue {
public:
    static constexpr float kForever = -1;

    explicit MODableValue(float base) : baseValue(base), CurrentValue(base) {}

    /// Adds a modifier, also when an equal one is there; with a duration other than -1 it is removed after
    /// that many seconds of game time. Setting the same key, value and kind again restarts that one timer.
    void SetValue(std::string_view k, float v, float d, bool f);
    /// Removes every modifier whose combined key (key, value and kind, as `CombinedKey` makes it) is `k`;
    /// an empty key removes them all.
    void RemoveValue(std::string_view k);
    /// Per key and kind the largest value counts (for a reduction, the mildest); reductions multiply,
    /// multipliers add up, and both act on the base plus the additions.
    float GetValue();
    float Value() { return GetValue(); }
    float BaseValue() const { return baseValue; }
    /// Does not recompute.
    void SetBaseValue(float value) { baseValue = value; }

    static std::string CombinedKey(std::string_view k, float v, bool f);

    float baseValue;
    float CurrentValue;
    std::vector<MODableData> listAffected;
    ManagerTimer managerTimer{false};
};

}  // namespace cog
