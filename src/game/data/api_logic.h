/// Rules that several parts of the game share: rolls and draws, shop offers, target picks and table numbers.
/// What they need of the board or of a unit, the caller brings.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "game/data/saves/data_gear_group.h"
#include "game/data/tables/combat_rows.h"

namespace cog::APILogic {

// Rolls and draws. Those that need a table row throw DataError when there is none, unless they say otherwise.

bool CheckPercent(float percent);
/// A position in `weights`, which are fractions. What they leave short of 1 falls to position 0.
int GetRandomByListPercen(std::span<const float> weights);
/// The same for a known draw from 0 to 99.
int PositionOfDraw(std::span<const float> weights, int draw);

/// Up to `count` distinct entries, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int count) {
    std::vector<T> drawn;
    while (std::ssize(drawn) < count && !list.empty()) {
        const auto entry = list.begin() + Random::Range(0, static_cast<int>(list.size()));
        drawn.push_back(std::move(*entry));
        list.erase(entry);
    }
    return drawn;
}

int GetRandomIdRerollByWaveAndRolltime(int wave, int rollTime);
/// A bag weapon of that rarity and level, or null.
const StatWeapon* GetRandomItemBuyTileAndLevel(int tile, int level);
/// A row of "StatGear", from 0.
int GetRandomGearByTypeAndRarity(int type, int rarity);
/// Opens a chest of a `ChestType`: adds the piece to the profile, saves, and answers its definition.
const StatGear& GetRandomRewardChest(int chestType);

/// By type, then by rarity; equals keep their order.
std::vector<DataGearPiece> SortGear(std::vector<DataGearPiece> pieces);

// Offers of the gear shop. `Offer` is the shop's record of one.

/// Turns a slot that names a unit on the board into one that does not, or into a support gear.
std::string ValidateUnitSpawnSlot(const std::string& slot, std::span<const int> unitsOnBoard);

struct ItemGearCopy {
    int id = 0;
    const StatWeapon* row = nullptr;
    bool isAdItem = false;
};
std::optional<ItemGearCopy> RollItemGearCopy(std::optional<int> level2Id, std::optional<int> level1Id);

/// May turn an item offer into one that merges with the board. The ids are those of a random item gear of
/// level 2 on the board, and one of level 1.
template <class Offer>
void CheckRandomItemGear(Offer& offer, std::optional<int> level2Id, std::optional<int> level1Id) {
    const std::optional<ItemGearCopy> copy = RollItemGearCopy(level2Id, level1Id);
    if (!copy) return;
    offer.id = copy->id;
    offer.level = 1;
    offer.isAdItem = copy->isAdItem;
    offer.price = copy->row->PriceItem;
    offer.baseFill = copy->row->BaseFill;
    offer.itemRadius = copy->row->Radius;
}

/// Where several offers ask for an ad, only the dearest of all the offers does afterwards.
template <class Offer>
void CheckAdsItemGear(std::vector<Offer>& offers) {
    if (std::ranges::count(offers, true, &Offer::isAdItem) < 2) return;
    for (Offer& offer : offers) offer.isAdItem = false;
    std::ranges::max_element(offers, {}, &Offer::price)->isAdItem = true;
}

// Target picks among the components that a shape query found: `GetEnemyClosest<IEnemy>(colliders, ...)`.

/// The first unit of the faction with the lowest `cost`; one without a cost is passed over.
template <class Unit, class Colliders, class Cost>
Ref<Unit> PickUnit(const Colliders& colliders, int faction, Cost cost) {
    Ref<Unit> best;
    float lowest = 0;
    for (const auto& collider : colliders) {
        const Ref<Unit> unit = collider->template GetComponent<Unit>();
        if (!unit || unit->faction != faction) continue;
        const std::optional<float> unitCost = cost(*unit);
        if (!unitCost || (best && *unitCost >= lowest)) continue;
        best = unit;
        lowest = *unitCost;
    }
    return best;
}

template <class Unit, class Colliders>
Ref<Unit> GetEnemyClosest(const Colliders& colliders, int faction, Vec2 from) {
    return PickUnit<Unit>(colliders, faction,
                          [from](const Unit& unit) { return Distance(unit.node().Position(), from); });
}

/// By the share of its hit points that is left.
template <class Unit, class Colliders>
Ref<Unit> GetEnemyLowestHp(const Colliders& colliders, int faction) {
    return PickUnit<Unit>(colliders, faction, [](const Unit& unit) { return unit.hp / unit.hpMax; });
}

/// The first that has not been strengthened.
template <class Unit, class Colliders>
Ref<Unit> GetEnemyToBuffStrong(const Colliders& colliders, int faction) {
    return PickUnit<Unit>(colliders, faction, [](const Unit& unit) {
        return unit.isBuffStrong ? std::nullopt : std::optional(0.f);
    });
}

// Numbers in table texts; none when the text is anything else.

/// "1,25". A decimal point is refused.
std::optional<float> ConvertStringCommaToFloat(std::string_view text);
std::optional<float> ConvertStringPointToFloat(std::string_view text);
bool CheckStringIsInt(std::string_view text);

// Paths.

/// Shifts every point but the goal sideways at random. Team 1 travels the path backwards.
std::vector<Vec3> GenerateOffsetPath(std::vector<Vec3> path, float maxOffset, int teamType);
/// `sampleCount` + 1 points of a curve that runs from parameter 0 to 1.
std::vector<Vec3> GetSampledPoints(const std::function<Vec3(float)>& spline, int sampleCount);

}  // namespace cog::APILogic
