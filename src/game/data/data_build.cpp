/*
 * Reads the JSON tables into the vectors of one DataBuild that lives across scenes. Instance
 * creates the holder when there is none, OnCreate registers it, and Init has to run before any
 * lookup finds a row. Every table passes through Load, which refuses a malformed or empty one
 * before it touches the old rows.
 */
#include "game/data/data_build.h"

#include "core/json_helper.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/engine.h"

namespace cog {
namespace {

template <class Row>
void Load(std::string_view name, std::vector<Row>& table) {
    const std::string path = fmt::format("{}{}.json", DataBuild::PATHFILEDATA, name);
    const auto rows = brask::JsonHelper::GetJsonList<Row>(Assets::ReadText(path));
    if (!rows || rows->empty()) throw DataError(path + ": the table is malformed or empty");
    // Copied over the old rows and not swapped in, so that a reload leaves kept row pointers good.
    table = *rows;
}

}  // namespace

COG_COMPONENT(DataBuild);
COG_PROCESS_STATE(DataBuild::battleLevel, DataBuild::statGearExcel);

DataBuild& DataBuild::Instance() {
    // AddComponent has to run OnCreate before it returns, because that is what sets m_Instance for
    // the line below.
    if (!m_Instance) Node::Create("DataBuild")->AddComponent<DataBuild>();
    return *m_Instance;
}

// The first holder wins; a later one, such as a scene's own copy, removes its node and never
// becomes the instance.
void DataBuild::OnCreate() {
    if (m_Instance) return node().Destroy();
    m_Instance = this;
    node().KeepAcrossScenes();
}

void DataBuild::Init() {
    try {
        LoadTables();
        sOSprite = Assets::Load<SOSprite>("catalogues/sprites.json");
        sODataCharacter = Assets::Load<SODataCharacter>("catalogues/hero_skins.json");
        // Set last, so a load that broke off halfway does not count as loaded.
        loaded_ = true;
    } catch (const DataError& error) {
        Engine::Abort(error.what());
        throw;
    }
}

// The first table that fails ends the run; those before it are already filled.
void DataBuild::LoadTables() {
    Load("StatEnemy", listStatEnemy);
    Load("StatAlly", listStatAlly);
    Load("StatEnemyLevel1", listStatEnemyLevel1);
    Load("StatWeapon", listStatWeapon);
    Load("StatItemGearSpawn", listStatItemGearSpawn);
    Load("ShopInGame", listStatShopInGame);
    Load("RerollDef", listDefReroll);
    Load("StatReroll", listStatReroll);
    Load("StatReroll1", listStatReroll1);
    Load("StatReroll2", listStatReroll2);
    Load("StatSkill", listStatSkill);
    Load("StatCharacter", listStatCharacter);
    Load("UpgradeSkill", listStatUpgradeSkill);
    Load("StatGear", listStatGear);
    Load("RateChestSilver", listStatRateChestSilver);
    Load("RateChestGold", listStatRateChestGold);
    Load("StatMisionDaily", listStatMisionDaily);
    Load("StatMisionWeekly", listStatMisionWeekly);
    Load("StatMisionMain", listStatMisionMain);
    Load("LevelBuffInGame", listStatBuffInGame);
    Load("StatGearGun", listStatGearGun);
    Load("StatUpgradeHero", listStatUpgradeHero);
    Load("StatSpawnWave", listStatSpawnWaves);
    Load("StatDataWave", listStatDataWave);
    Load("DataSpawnEnemy", listStatSpawnEnemy);
    Load("StatChallange", ListStatChallenges);
    Load("StatRewardLevel", ListStatRewardLevel);
    Load("StatUpgradeAlly", listStatUpgradeAlly);

    // Only the first row is used, and Load has made sure that there is one.
    std::vector<StatGearExcel> boardTuning;
    Load("StarGearExcel", boardTuning);
    statGearExcel = boardTuning.front();
}

// Reads the rows from the file again into the same vector and lets a DataError through to the
// caller.
void DataBuild::ResetStatShopInGame() { Load("ShopInGame", listStatShopInGame); }

// StatReroll1 and StatReroll2 are not read again. The tables are replaced one by one: if
// StatReroll fails, RerollDef is already the new one.
void DataBuild::ResetToolReroll() {
    try {
        Load("RerollDef", listDefReroll);
        Load("StatReroll", listStatReroll);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace cog
