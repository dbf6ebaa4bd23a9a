/*
 * Answers questions about the loaded stat tables, either by computing a row's place or by scanning
 * for it. Small templates do the scanning: one finds a single row or null, one swaps null for the
 * table's first row, one gathers each match in table order. Rows are handed out as references or
 * pointers into the tables, so they hold only while those vectors stay unchanged. Some answers
 * also depend on state outside the tables: the battle level, the selected chapter and the talent
 * levels in the save.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"

namespace cog {
namespace {

// Null when nothing passes the test; when several rows pass, the first in table order wins.
template <class Row, class Test>
const Row* Find(const std::vector<Row>& table, Test test) {
    const auto found = std::ranges::find_if(table, test);
    return found == table.end() ? nullptr : &*found;
}

// Turns "not found" into the table's first row. An empty table has none, and `at` then throws.
template <class Row>
const Row& OrFirst(const Row* found, const std::vector<Row>& table) {
    return found ? *found : table.at(0);
}

template <class Row, class Test>
DataBuild::Rows<Row> Filter(const std::vector<Row>& table, Test test) {
    DataBuild::Rows<Row> rows;
    for (const Row& row : table) {
        if (test(row)) rows.push_back(&row);
    }
    return rows;
}

// The rows lie id by id, `kLevels` to each, with both numbers counted from 1: id 2 at level 1 is
// row `kLevels`. `at` checks the whole table only, so `level` has to stay within 1 to `kLevels` or
// the row of a neighbouring id is returned.
const StatWeapon& AtLevel(const std::vector<StatWeapon>& table, int id, int level) {
    return table.at((id - 1) * StatWeapon::kLevels + level - 1);
}

// Strictly less, so a talent already at `MaxLevel` is no longer offered. The saved levels are
// indexed by the talent's id.
bool CanRaise(const StatSkill& talent) {
    return Varn::SaveGame::dataStatSkillGroup.levelStatSkill.at(talent.id) < talent.MaxLevel;
}

/// A row that lists the wave twice is answered twice.
DataBuild::Rows<StatReroll> RerollRows(const std::vector<StatReroll>& table, int wave, int rollTime) {
    DataBuild::Rows<StatReroll> rows;
    for (const StatReroll& row : table) {
        // For a row without the wave the count is 0 and the insert adds nothing.
        if (row.RollTimes == rollTime) rows.insert(rows.end(), std::ranges::count(row.Wave, wave), &row);
    }
    return rows;
}

}  // namespace

const StatWeapon& DataBuild::GetWeapon(int id, int level) const { return AtLevel(listStatWeapon, id, level); }

const StatWeapon& DataBuild::GetItemGear(int id, int level) const {
    return AtLevel(listStatItemGearSpawn, id, level);
}

const DefReroll& DataBuild::GetDefRerollById(int id) const {
    Log::Debug("GetDefRerollById: {}", id);
    // Relies on the rows lying in id order from 1. Id 0 becomes an index far past the end, and
    // `at` throws.
    return listDefReroll.at(id - 1);
}

const StatUnit& DataBuild::GetStatEnemyById(int id) const {
    // Battle level 1 has an enemy table of its own. An unknown id gets the first row of whichever
    // table was chosen.
    const auto& table = battleLevel == 1 ? listStatEnemyLevel1 : listStatEnemy;
    return OrFirst(Find(table, [&](const StatUnit& row) { return row.ID_ENEMY == id; }), table);
}

const StatGear& DataBuild::GetStatGearByIdGearAndRarity(int idGear, int rarity) const {
    const auto matches = [&](const StatGear& row) { return row.idGear == idGear && row.rarity == rarity; };
    return OrFirst(Find(listStatGear, matches), listStatGear);
}

// The arguments change places: `theme` is matched with the `Level` column and `id` with `Wave`. An
// unknown pair gets the first row, where the lookup it calls would give null.
const StatSpawnWave& DataBuild::GetWaveByIdAndTheme(int id, int theme) const {
    return OrFirst(GetStatSpawnWaveByLevelAndWave(theme, id), listStatSpawnWaves);
}

const StatSpawnWave* DataBuild::GetStatSpawnWaveByLevelAndWave(int level, int wave) const {
    return Find(listStatSpawnWaves, [&](const auto& row) { return row.Level == level && row.Wave == wave; });
}

const StatRewardLevel* DataBuild::GetStatRewardLevelByLevelAndIndex(int level, int index) const {
    return Find(ListStatRewardLevel,
                [&](const auto& row) { return row.Level == level && row.Index == index; });
}

const StatDataWave* DataBuild::GetDataSpawnEnemyByWaveAndLevel(int wave, int level) const {
    // In this table the wave is held in `id` and the level in `theme`.
    return Find(listStatSpawnEnemy, [&](const auto& row) { return row.id == wave && row.theme == level; });
}

int DataBuild::GetStatRewardByLevelAndWave(int level, int wave) const {
    const StatDataWave* row = GetDataSpawnEnemyByWaveAndLevel(wave, level);
    // A wave without a row brings no stars.
    return row ? row->star_after_wave : 0;
}

int DataBuild::GetNumberWave(int level) const {
    return static_cast<int>(std::ranges::count(listStatSpawnWaves, level, &StatSpawnWave::Level));
}

// Counts in the spawn-enemy table, while `GetNumberWave` counts in the spawn-wave table, so the
// two totals come from different data.
int DataBuild::GetTotalWaveByLevel(int level) const {
    return static_cast<int>(std::ranges::count(listStatSpawnEnemy, level, &StatDataWave::theme));
}

// Takes the level of the last row, which is the highest only while the table is sorted by level.
int DataBuild::GetTotalLevel() const { return listStatSpawnEnemy.at(listStatSpawnEnemy.size() - 1).theme; }

// The rarity is read from the level 1 row and stands for the item at each level.
bool DataBuild::CheckItemEpic(int id) const { return GetWeapon(id, 1).Rarity_Item_Name == "Epic"; }

DataBuild::Rows<StatGear> DataBuild::GetStatGearByidGear(int idGear) const {
    return Filter(listStatGear, [&](const StatGear& row) { return row.idGear == idGear; });
}

DataBuild::Rows<StatSkill> DataBuild::GetStatSkilByRarityToRoll(int rarity) const {
    return Filter(listStatSkill, [&](const StatSkill& row) { return row.Rare == rarity && CanRaise(row); });
}

DataBuild::Rows<StatSkill> DataBuild::GetStatSkilAllRarityToRoll() const {
    return Filter(listStatSkill, CanRaise);
}

DataBuild::Rows<StatBuffInGame> DataBuild::GetOptionCanRandomBuffInGame() const {
    // A buff leaves the draw when its level equals the number of its values: with three values,
    // levels 0 to 2 qualify and level 3 does not.
    return Filter(listStatBuffInGame,
                  [](const auto& row) { return row.GetLevel() != std::ssize(row.Value); });
}

DataBuild::Rows<StatShopInGame> DataBuild::GetOptionCanRandomShopgame() const {
    return Filter(listStatShopInGame, [](const StatShopInGame& row) {
        // The full value is one step times the number of upgrades: a step of 5 with 4 upgrades
        // drops out at 20. The comparison is exact.
        return row.Getval() != row.Value * static_cast<float>(row.UpgradeLevel);
    });
}

DataBuild::Rows<StatRateOpenChest> DataBuild::GetRateOpenChestByOpenTime(int type, int openTime) const {
    // Any type other than silver reads the gold table. `openTime` counts from 0 and the column
    // from 1, so 0 asks for the rows with `OpenTime` 1.
    const auto& table = type == ChestType::kSilver ? listStatRateChestSilver : listStatRateChestGold;
    return Filter(table, [&](const StatRateOpenChest& row) { return row.OpenTime == openTime + 1; });
}

DataBuild::Rows<StatReroll> DataBuild::GetStatRerollByWaveAndRollTime(int wave, int rollTime) const {
    const int chapter = Varn::SaveGame::dataInGame.ChapterSelect;
    // Chapters 1 and 2 have their own tables; the others share the third.
    const auto& table = chapter == 1 ? listStatReroll1 : chapter == 2 ? listStatReroll2 : listStatReroll;
    const auto rows = RerollRows(table, wave, rollTime);
    // Rows with `RollTimes` 0 are the wave's default, used when this roll has no rows of its own.
    // The result is empty if those are missing too.
    return rows.empty() ? RerollRows(table, wave, 0) : rows;
}

}  // namespace cog
