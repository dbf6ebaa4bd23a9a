/*
 * Rolls against a chance while correcting for past results, and picks from a sorted list by
 * rolling entry after entry. The counts of wins, losses and rolls carry over from call to call.
 */
#include "core/extras/balance_ratio.h"

#include <utility>

#include "engine/base/random.h"

namespace cog {

BalanceRatio::BalanceRatio(float winChance)
    : chance(winChance), sureWin(winChance == 0 ? -1 : 1 / winChance) {}

bool BalanceRatio::Calculate() {
    if (sureWin == -1) return false;
    // At a chance of 0.25, 1 win in 3 rolls is 0.33, so this roll must lose; at 1 in 4 the chance
    // is no longer exceeded and the dice decide.
    if (total > 0 && chance < static_cast<float>(win) / static_cast<float>(total)) {
        Lose();
        return false;
    }
    // At 0.25 sureWin is 4, so after four losses in a row the fifth call wins.
    if (static_cast<float>(lose) >= sureWin) {
        total += 2;
        ++win;
        lose = 0;
        return true;
    }
    if (Random::Range(0.f, 1.f) < chance) {
        Win();
        return true;
    }
    Lose();
    return false;
}

void BalanceRatio::Win() {
    lose = 0;
    ++total;
    ++win;
}

void BalanceRatio::Lose() {
    ++lose;
    ++total;
}

void BalanceListRatio::Init(std::span<const float> chances, bool bigFirst) {
    ListRatio.clear();
    for (const float chance : chances) ListRatio.emplace_back(chance);
    // An exchange sort, as the order of equal chances depends on it.
    for (std::size_t i = 0; i + 1 < ListRatio.size(); ++i) {
        for (std::size_t j = i + 1; j < ListRatio.size(); ++j) {
            const bool later = bigFirst ? ListRatio[j].chance > ListRatio[i].chance
                                        : ListRatio[j].chance < ListRatio[i].chance;
            if (later) std::swap(ListRatio[i], ListRatio[j]);
        }
    }
}

int BalanceListRatio::Calculate() {
    const int last = static_cast<int>(ListRatio.size()) - 1;
    for (int index = 0; index < last; ++index) {
        if (ListRatio[index].Calculate()) return index;
    }
    return last;
}

}  // namespace cog
