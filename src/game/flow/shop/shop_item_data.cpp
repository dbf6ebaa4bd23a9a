/*
 * Turns a gear level into an index of the shared colour table and lists an offer's fields by name.
 */
#include "game/flow/shop/shop_item_data.h"

#include <algorithm>
#include <cmath>

namespace cog {

// Levels below 1 leave early because log2 has no finite value there. Level 5 gives 2.32, cut to 2;
// level 16 gives 4, clamped to 3.
int GearVisual::ColorIndexOfLevel(int level) {
    if (level < 1) return 0;
    const auto exponent = static_cast<int>(std::log2(static_cast<double>(level)));
    return std::clamp(exponent, 0, static_cast<int>(gearColors.size()) - 1);
}

void ShopItemData::Describe(Fields& fields) {
    fields("itemType", itemType)("id", id)("price", price)("level", level)("baseFill", baseFill)("isAxe",
                                                                                                 isAxe);
    fields("itemRadius", itemRadius)("isAdItem", isAdItem)("isFreezedAd", isFreezedAd)("freezedPos",
                                                                                       freezedPos);
}

}  // namespace cog
