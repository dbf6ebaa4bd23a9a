/// Chance rolls steered towards their chance: a win comes at the latest after about 1/chance losses in a
/// row, and none is allowed while the wins so far run ahead of the chance.
#pragma once

#include <span>
#include <vector>

namespace cog {

class BalanceRatio {
public:
    explicit BalanceRatio(float winChance);

    /// A chance of 0 never wins and counts nothing; a forced win counts as two rolls.
    bool Calculate();
    /// Record an outcome decided elsewhere.
    void Win();
    void Lose();

    float chance = 0;
    int win = 0;
    int lose = 0;
    int total = 0;
    /// 1 / chance; -1 for a chance of 0.
    float sureWin = -1;
};

/// Picks one of several outcomes with steered rolls, in the order the chances were sorted.
class BalanceListRatio {
public:
    /// Starts every count afresh, sorted from the largest chance down when `bigFirst`, else from the
    /// smallest up.
    void Init(std::span<const float> chances, bool bigFirst);
    void Init(const std::vector<float>& chances, bool bigFirst) {
        Init(std::span<const float>(chances), bigFirst);
    }
    /// The index of the first entry that wins, in sorted order; the last entry is never rolled and wins
    /// when none before it does. -1 for an empty list.
    int Calculate();

    std::vector<BalanceRatio> ListRatio;
};

}  // namespace cog
