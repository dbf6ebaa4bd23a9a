/*
 * Names the fields of the battle tables for loading, and links buff and shop rows to their state
 * in the running battle. The rows themselves stay as loaded: levels and bought values are kept
 * elsewhere and reached by the row's id.
 */
#include "game/data/tables/battle_rows.h"

#include "engine/base/fields.h"
#include "game/data/battle_stats.h"

namespace cog {

void StatDataWave::Describe(Fields& fields) {
    fields("theme", theme)("id", id)("star_after_wave", star_after_wave)("idEnemy", idEnemy)("time", time);
}

void StatSpawnWave::Describe(Fields& fields) {
    fields("Level", Level)("Wave", Wave)("WaveMain", WaveMain)("DelayWaveMain", DelayWaveMain);
}

void DefReroll::Describe(Fields& fields) {
    fields("IDReroll", IDReroll)("slot1", slot1)("slot2", slot2)("slot3", slot3)("slot4", slot4);
}

void StatReroll::Describe(Fields& fields) {
    fields("Wave", Wave)("RollTimes", RollTimes)("IDReroll", IDReroll)("Rate", Rate);
}

void StatBuffInGame::Describe(Fields& fields) {
    fields("id", id)("des", des)("Value", Value)("Arrow", Arrow);
}

void StatShopInGame::Describe(Fields& fields) {
    fields("id", id)("NameItemShop", NameItemShop)("UpgradeLevel", UpgradeLevel)("Value", Value);
    fields("TypeItemShop", TypeItemShop)("Des", Des)("Price", Price);
}

void StatGearExcel::Describe(Fields& fields) {
    fields("SpeedRotate", SpeedRotate)("SupportGear", SupportGear);
    fields("CountConnectRotation", CountConnectRotation)("CountAloneRotation", CountAloneRotation);
}

// Can be const because the level written lies outside the row. An id without a stored level is
// ignored.
void StatBuffInGame::SetLevel(int level) const {
    if (int* current = StatBuffGame::LevelOf(id)) *current = level;
}

int StatBuffInGame::GetLevel() const {
    const int* level = StatBuffGame::LevelOf(id);
    return level ? *level : 0;
}

// The current level serves as the index of the next one, as entry 0 holds level 1. At level 1 this
// reads entry 1, the value at level 2; at the last level `at` throws.
float StatBuffInGame::GetVal() const { return Value.at(GetLevel()); }

void StatShopInGame::SetVal(float value) const {
    if (float* current = StatShopGame::ValueOf(id)) *current = value;
}

float StatShopInGame::Getval() const {
    const float* value = StatShopGame::ValueOf(id);
    // An id without a stored value reads as 0, just as `SetVal` ignores it.
    return value ? *value : 0;
}

}  // namespace cog
