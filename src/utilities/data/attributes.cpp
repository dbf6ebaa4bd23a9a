#include "utilities/data/attributes.h"

#include <fmt/format.h>

#include <cmath>

#include "utilities/data/fun_data.h"

namespace cog {
namespace {

template <class Number>
Number Pick(Number own, const std::vector<float>& substitutes, int index) {
    if (index < 0 || own != 0 || index >= static_cast<int>(substitutes.size())) return own;
    return static_cast<Number>(substitutes[index]);
}

}  // namespace

namespace AttributeMath {

int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

float Round2(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100);
}

float Evaluate(int level, float base, int unlock, float increase, float cap) {
    if (level == 0 || unlock > level) return 0;
    const float growth = increase * static_cast<float>(unlock > 0 ? level - unlock : level - 1);
    return base + (cap > 0 && growth > cap ? cap : growth);
}

}  // namespace AttributeMath

float AttributeParse::GetValue(int pLevel, int pValueIndex, int pIncreaseIndex, int pUnlockIndex,
                               int pMaxIndex) const {
    return AttributeMath::Evaluate(pLevel, Pick(value, values, pValueIndex),
                                   Pick(unlock, unlocks, pUnlockIndex),
                                   Pick(increase, increases, pIncreaseIndex), Pick(max, maxes, pMaxIndex));
}

int AttributeParse::GetIntValue(int pLevel, int pValueIndex, int pIncreaseIndex, int pUnlockIndex,
                                int pMaxIndex) const {
    return AttributeMath::RoundToInt(GetValue(pLevel, pValueIndex, pIncreaseIndex, pUnlockIndex, pMaxIndex));
}

bool AttributeParse::GetBoolValue(int pLevel, int pValueIndex, int pIncreaseIndex, int pUnlockIndex,
                                  int pMaxIndex) const {
    return GetValue(pLevel, pValueIndex, pIncreaseIndex, pUnlockIndex, pMaxIndex) >= 1;
}

std::string AttributeParse::GetDescription(int pLevel, int pNextLevel, int pValueIndex, int pIncreaseIndex,
                                           int pUnlockIndex, int pMaxIndex) const {
    const float now = GetValue(pLevel, pValueIndex, pIncreaseIndex, pUnlockIndex, pMaxIndex);
    if (pNextLevel != pLevel) {
        const float next = GetValue(pNextLevel, pValueIndex, pIncreaseIndex, pUnlockIndex, pMaxIndex);
        if (next != now) {
            return fmt::format("{} (<color=#299110>+{}</color>)",
                               ValueText::Write(AttributeMath::Round2(now)),
                               ValueText::Write(AttributeMath::Round2(next - now)));
        }
    }
    return ValueText::Write(now);
}

float BaseAttribute::GetValue(int pLevel) const {
    return AttributeMath::Evaluate(pLevel, mValue, mUnlock, mIncrease, mMax);
}

int BaseAttribute::GetIntValue(int pLevel) const { return AttributeMath::RoundToInt(GetValue(pLevel)); }

std::string BaseAttribute::GetDescription(int pLevel, int pNextLevel) const {
    const float now = GetValue(pLevel);
    if (pNextLevel != pLevel) {
        const float next = GetValue(pNextLevel);
        if (next > now) {
            return fmt::format("{} (+{})", ValueText::Write(AttributeMath::Round2(now)),
                               ValueText::Write(AttributeMath::Round2(next - now)));
        }
    }
    return ValueText::Write(now);
}

namespace AttributeParseExtenstion {

std::string LogValues(const std::vector<AttributeParse>& rows) {
    std::string text;
    for (const AttributeParse& row : rows) {
        if (!text.empty()) text += '\n';
        text += fmt::format("Id:{}, Value:{}, Increase:{}, Max:{}", row.id, ValueText::Write(row.value),
                            ValueText::Write(row.increase), ValueText::Write(row.max));
    }
    return text;
}

float GetValueOf(const std::vector<AttributeParse>& rows, int pId, int pLevel) {
    const AttributeParse* row = Find(rows, pId);
    return row ? row->GetValue(pLevel) : 0;
}

const AttributeParse* Find(const std::vector<AttributeParse>& rows, int pId) {
    for (const AttributeParse& row : rows) {
        if (row.id == pId) return &row;
    }
    return nullptr;
}

}  // namespace AttributeParseExtenstion

namespace detail {

std::string JoinIdValues(const std::vector<std::pair<int, float>>& pairs) {
    std::string text;
    for (const auto& [id, value] : pairs) {
        if (!text.empty()) text += '/';
        text += fmt::format("Id:{}, Value:{}", id, ValueText::Write(value));
    }
    return text;
}

}  // namespace detail
}  // namespace cog
