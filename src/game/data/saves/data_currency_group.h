/// The saved gems and coins, which are not the coins of a running battle.
#pragma once

#include "engine/base/fields.h"

namespace cog {

class DataCurrencyGroup {
public:
    float Gem() const { return gem; }
    float Coin() const { return coin; }
    /// A change raises UPDATE_GEM. The caller saves.
    void SetGem(float value);
    /// A change raises UPDATE_CHIP, and a spend counts for the missions. The caller saves.
    void SetCoin(float value);

    void Describe(Fields& fields) { fields("gem", gem)("coin", coin); }
    static DataCurrencyGroup FirstRun() { return {}; }
    void FitToTables() {}

private:
    float gem = 0;
    float coin = 0;
};

}  // namespace cog
