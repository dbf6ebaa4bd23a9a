/*
 * Keeps a list of modifiers and works the current value out of it afresh on each GetValue.
 * SetValue and RemoveValue change the list and then recompute, and a timed modifier is removed by
 * a timer named after its combined key.
 */
#include "core/extras/modable_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace cog {

std::string MODableValue::CombinedKey(std::string_view k, float v, bool f) {
    // Key "slow" with 0.5 gives "slow0.51" as a factor and "slow0.50" as an addition.
    return fmt::format("{}{}{}", k, v, f ? "1" : "0");
}

void MODableValue::SetValue(std::string_view k, float v, float d, bool f) {
    const std::string combined = CombinedKey(k, v, f);
    // The callback holds `this`, so the object must stay in place while a timer runs.
    if (d != kForever) managerTimer.Set(combined, d, [this, combined] { RemoveValue(combined); });
    listAffected.push_back({std::string(k), v, f});
    GetValue();
}

void MODableValue::RemoveValue(std::string_view k) {
    // Walks backwards, so an erase does not shift entries still to be checked.
    for (std::size_t i = listAffected.size(); i-- > 0;) {
        const MODableData& data = listAffected[i];
        if (k.empty() || CombinedKey(data.key, data.value, data.factor) == k) {
            listAffected.erase(listAffected.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    GetValue();
}

float MODableValue::GetValue() {
    std::vector<MODableData> strongest;
    for (const MODableData& data : listAffected) {
        const auto same = std::ranges::find_if(strongest, [&](const MODableData& kept) {
            return kept.key == data.key && kept.factor == data.factor;
        });
        if (same == strongest.end()) {
            strongest.push_back(data);
        } else {
            // Rises and reductions are the same kind here: under one key, 0.3 hides -0.2.
            same->value = std::max(same->value, data.value);
        }
    }
    float add = 0;
    float mul = 1;
    float red = 1;
    for (const MODableData& data : strongest) {
        if (!data.factor) {
            add += data.value;
        } else if (data.value >= 0) {
            mul += data.value;
        } else {
            red *= 1 - std::abs(data.value);
        }
    }
    // Base 100 with +20, factor 0.5 and factor -0.2 gives 0.8 * 1.5 * 120 = 144.
    CurrentValue = red * mul * (baseValue + add);
    return CurrentValue;
}

}  // namespace cog
