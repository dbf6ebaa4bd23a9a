/*
 * Compares two items field by field and returns -1, 0 or 1 from the first field that differs;
 * quantity and base id play no part.
 */
#include "utilities/data/inventory_data.h"

namespace cog {

int InventoryItem::CompareTo(const IInventoryItem& other) const {
    const auto order = [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); };
    if (const int byId = order(Id(), other.Id())) return byId;
    if (const int byRarity = order(Rarity(), other.Rarity())) return byRarity;
    return order(Level(), other.Level());
}

}  // namespace cog
