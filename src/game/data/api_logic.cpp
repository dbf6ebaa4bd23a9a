/*
 * Makes the game's random choices from the data tables and the save, and holds small helpers for
 * number text and paths. Yes-or-no rolls go through CheckPercent, weighted ones through
 * PositionOfDraw, and even ones through AnyOf, which needs a list that is not empty.
 * GetRandomRewardChest is the one function here that changes the save. Where nothing fits, some
 * functions throw DataError while others return an empty result or a fallback, so callers must
 * know which they use.
 */
#include "game/data/api_logic.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"

namespace cog::APILogic {
namespace {

using Varn::SaveGame;

constexpr int kPercent = 100;
/// The home tutorial's first chest always holds the first gun.
constexpr int kTutorialChestStep = 5;
constexpr int kTutorialChestModel = 1;
constexpr std::array kSpecialUnits{5, 6};
constexpr const char* kSmallSupportSlot = "1_1_0_0";

/// In percent: that an offer copies an item gear on the board, and that the copy asks for an ad.
struct CopyOdds {
    float copy;
    float ad;
};
// The second number applies only once a copy is made: half the offers copy, and 66 percent of
// those, 33 percent overall, ask for an ad.
constexpr CopyOdds kLevel2CopyOdds{50, 66};
constexpr CopyOdds kLevel1CopyOdds{33, 33};

template <class T>
T AnyOf(const std::vector<T>& candidates) {
    // The upper bound is exclusive, so the index stays inside the list; an empty list has no valid
    // index and makes at() throw.
    return candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
}

// Rates are gathered in row order, so the drawn position indexes the same rows.
template <class Row>
int DrawByRate(const DataBuild::Rows<Row>& rows) {
    std::vector<float> rates;
    for (const Row* row : rows) rates.push_back(row->Rate);
    return GetRandomByListPercen(rates);
}

// Special units are offered whatever their level. For the others, unit numbers start at 1: levels
// {3, 0, 1} give units 1 and 3.
std::vector<int> UnitsOfKind(int slotKind) {
    if (slotKind == SlotKind::kSpecialUnit) return {kSpecialUnits.begin(), kSpecialUnits.end()};
    const std::vector<int>& levels = SaveGame::dataCharacterGroup.listLevelUnit;
    std::vector<int> unlocked;
    for (int i = 0; i < std::ssize(levels); ++i) {
        if (levels[i] > 0) unlocked.push_back(i + 1);
    }
    return unlocked;
}

// The message names the whole slot, since the bad field alone would not show which entry to look
// for.
int SlotNumber(const std::string& slot, const std::string& field) {
    const auto number = ParseNumber<int>(field);
    if (!number) throw DataError(fmt::format("RerollDef: \"{}\" is not a shop slot", slot));
    return *number;
}

std::optional<ItemGearCopy> RollCopyOf(std::optional<int> id, CopyOdds odds) {
    // A missing id and a failed roll look alike to the caller, who can then try the next
    // candidate.
    if (!id || !CheckPercent(odds.copy)) return std::nullopt;
    return ItemGearCopy{*id, &DataBuild::Instance().GetItemGear(*id, 1), CheckPercent(odds.ad)};
}

}  // namespace

bool CheckPercent(float percent) { return percent >= static_cast<float>(Random::Range(1, kPercent + 1)); }

int GetRandomByListPercen(std::span<const float> weights) {
    return PositionOfDraw(weights, Random::Range(0, kPercent));
}

// Weights are shares of 1 and the draw runs from 0 to 99. With 0.2, 0.5 and 0.3 the sums are 20,
// 70 and 100, so 19 gives position 0, 20 gives 1 and 70 gives 2.
int PositionOfDraw(std::span<const float> weights, int draw) {
    // In double precision, weights such as 0.2 would reach just past their own share.
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        sum += weights[i] * kPercent;
        if (static_cast<float>(draw) < sum) return i;
    }
    // Reached when the weights do not cover the draw, so any missing share goes to the first
    // position. An empty list also ends here, so callers check for that first.
    return 0;
}

int GetRandomIdRerollByWaveAndRolltime(int wave, int rollTime) {
    const auto rows = DataBuild::Instance().GetStatRerollByWaveAndRollTime(wave, rollTime);
    if (rows.empty()) throw DataError(fmt::format("StatReroll: no row for wave {}", wave));
    // The first row decides for all: a rate of 0 there means an even draw that ignores the other
    // rates.
    return (rows.front()->Rate != 0 ? rows[DrawByRate(rows)] : AnyOf(rows))->IDReroll;
}

const StatWeapon* GetRandomItemBuyTileAndLevel(int tile, int level) {
    DataBuild::Rows<StatWeapon> candidates;
    for (const StatWeapon& row : DataBuild::Instance().listStatWeapon) {
        if (row.Rarity_Item == tile && row.Level == level) candidates.push_back(&row);
    }
    return candidates.empty() ? nullptr : AnyOf(candidates);
}

// Returns an index into listStatGear, not a gear id.
int GetRandomGearByTypeAndRarity(int type, int rarity) {
    const std::vector<StatGear>& table = DataBuild::Instance().listStatGear;
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(table); ++i) {
        if (table[i].Type_Gear == type && table[i].rarity == rarity) candidates.push_back(i);
    }
    if (candidates.empty()) throw DataError(fmt::format("StatGear: no type {} of rarity {}", type, rarity));
    return AnyOf(candidates);
}

const StatGear& GetRandomRewardChest(int chestType) {
    const DataBuild& tables = DataBuild::Instance();
    DataGearGroup& gear = SaveGame::dataGearGroup;
    // A reference into the save, so raising it below counts the chest. Every type but silver uses
    // the gold counter.
    int& opened = chestType == ChestType::kSilver ? gear.OpenChestTimeSilver : gear.OpenChestTimeGold;
    // The odds depend on how many chests were opened before this one, so they are read before the
    // counter rises.
    const auto odds = tables.GetRateOpenChestByOpenTime(chestType, opened);
    if (odds.empty()) throw DataError(fmt::format("no odds for chest number {}", opened + 1));
    const int position = DrawByRate(odds);
    const bool inTutorial = SaveGame::dataInGame.tut == kTutorialChestStep;
    const int model = inTutorial ? kTutorialChestModel : Random::Range(1, StatGear::kModels + 1);
    // The counter stops at the last counted chest, and later chests keep drawing with that count's
    // odds.
    opened = std::min(opened + 1, DataGearGroup::kLastCountedChest);

    // Positions start at 0 and rarities at 1. The tutorial fixes only the model; the rarity is
    // still drawn.
    const StatGear& definition = tables.GetStatGearByIdGearAndRarity(model, position + 1);
    Log::Info("{}aaaa{}----{}", model, position, definition.id);
    gear.listGearCollect.emplace_back(definition.id);
    SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    return definition;
}

std::vector<DataGearPiece> SortGear(std::vector<DataGearPiece> pieces) {
    // Orders by type, then rarity, and equal pieces keep their order. The key is computed anew for
    // comparisons, each time with a table lookup for the rarity.
    std::ranges::stable_sort(pieces, {}, [](const DataGearPiece& piece) {
        return std::pair(piece.stat.Type_Gear, DataBuild::Instance().GetStatGearById(piece.idGearDef).rarity);
    });
    return pieces;
}

// Swaps a unit already on the board for a free one of the same kind and keeps the other fields.
// With units 1 to 3 unlocked and 2 on the board, field 1 changes from 2 to 1 or 3.
std::string ValidateUnitSpawnSlot(const std::string& slot, std::span<const int> unitsOnBoard) {
    std::vector<std::string> fields = Split(slot, '_');
    if (fields.size() < 2) return slot;
    const int kind = SlotNumber(slot, fields[0]);
    // Other kinds leave before field 1 is parsed, so theirs need not be a number.
    if (kind != SlotKind::kUnit && kind != SlotKind::kSpecialUnit) return slot;
    const auto isOnBoard = [&](int unit) { return std::ranges::count(unitsOnBoard, unit) > 0; };
    if (!isOnBoard(SlotNumber(slot, fields[1]))) return slot;

    std::vector<int> free = UnitsOfKind(kind);
    std::erase_if(free, isOnBoard);
    if (free.empty()) return kSmallSupportSlot;
    fields[1] = std::to_string(AnyOf(free));
    return fmt::to_string(fmt::join(fields, "_"));
}

std::optional<ItemGearCopy> RollItemGearCopy(std::optional<int> level2Id, std::optional<int> level1Id) {
    const auto copy = RollCopyOf(level2Id, kLevel2CopyOdds);
    // Level 1 is rolled only after level 2 fails, so with both ids present it wins 33 percent of
    // the remaining half, about 16.5 percent.
    return copy ? copy : RollCopyOf(level1Id, kLevel1CopyOdds);
}

std::optional<float> ConvertStringCommaToFloat(std::string_view text) {
    // A point is refused, so "1,5" gives 1.5 while "1.5" gives nothing.
    if (text.find('.') != std::string_view::npos) return std::nullopt;
    return ConvertStringPointToFloat(ReplaceAll(std::string(text), ",", "."));
}

std::optional<float> ConvertStringPointToFloat(std::string_view text) { return ParseNumber<float>(text); }

bool CheckStringIsInt(std::string_view text) { return ParseNumber<int>(text).has_value(); }

std::vector<Vec3> GenerateOffsetPath(std::vector<Vec3> path, float maxOffset, int teamType) {
    if (teamType == 1) std::ranges::reverse(path);
    // Writing i + 1 < size keeps an empty path from wrapping below zero. The last point is never
    // moved.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // The next point has not been shifted yet, so the direction, and the sideways step across
        // it in x and z, follow the original path.
        const Vec3 ahead = Normalized(path[i + 1] - path[i]);
        path[i] += Vec3(-ahead.z, 0, ahead.x) * Random::Range(-maxOffset, maxOffset);
    }
    return path;
}

std::vector<Vec3> GetSampledPoints(const std::function<Vec3(float)>& spline, int sampleCount) {
    std::vector<Vec3> points;
    // Both ends are included: a count of 4 samples 0, 0.25, 0.5, 0.75 and 1. A count of 0 gives
    // the start alone, with max preventing a division by zero.
    for (int i = 0; i <= sampleCount; ++i)
        points.push_back(spline(static_cast<float>(i) / static_cast<float>(std::max(sampleCount, 1))));
    return points;
}

}  // namespace cog::APILogic
