/// The roll of gear offers for the shop strip, from the reroll tables.
#pragma once

#include <vector>

#include "game/flow/shop/shop_item_data.h"

namespace cog::GearOffers {

/// One roll: a layout of "RerollDef" for the wave and the roll count, its slots made into offers. The roll
/// count grows by one.
std::vector<ShopItemData> Roll(int wave, int& rollTime);

/// The offer that one slot text "kind_a_b_ad" describes, or none for an empty or unknown one.
std::optional<ShopItemData> OfferOfSlot(const std::string& slot);

}  // namespace cog::GearOffers
