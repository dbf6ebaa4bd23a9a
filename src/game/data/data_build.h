/// The balance tables of assets/tables/ and the lookups into them.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ids.h"
#include "game/data/tables/battle_rows.h"
#include "game/data/tables/catalogues.h"
#include "game/data/tables/combat_rows.h"
#include "game/data/tables/home_rows.h"

namespace cog {

/// Outlives scene loads. Nothing edits a row, so a pointer to one can be kept.
class DataBuild final : public Component {
public:
    template <class Row>
    using Rows = std::vector<const Row*>;

    /// Where the tables lie in the assets.
    static constexpr std::string_view PATHFILEDATA = "tables/";
    /// The row of `listStatGearGun` that a hero without a gun fires.
    static constexpr int kDefaultGunRow = 10;

    /// Makes the holder when no scene has brought one. It is empty until `Init`.
    static DataBuild& Instance();

    /// Loads every table and catalogue. One that is missing or malformed stops the program, and throws a
    /// DataError with its name so that the caller goes no further.
    void Init();
    /// Whether `Init` has read every table.
    bool IsLoaded() const { return loaded_; }
    void ResetStatShopInGame();
    /// For editing the shop's tables while the game runs: a failure is logged, and keeps the old rows.
    void ResetToolReroll();

    // By position. These throw std::out_of_range for an id without a row.
    const StatWeapon& GetWeapon(int id, int level) const;
    const StatWeapon& GetItemGear(int id, int level) const;
    const StatUnit& GetStatAllyById(int id) const { return listStatAlly.at(id - 1); }
    const StatGear& GetStatGearById(int id) const { return listStatGear.at(id - 1); }
    const DefReroll& GetDefRerollById(int id) const;
    const StatShopInGame& GetStatShopGameById(int id) const { return listStatShopInGame.at(id - 1); }
    const StatBuffInGame& GetStatBuffInGame(int id) const { return listStatBuffInGame.at(id - 1); }
    const StatSkill& GetStatSkillById(int id) const { return listStatSkill.at(id); }

    // Searches that answer the table's first row on a miss.
    const StatUnit& GetStatEnemyById(int id) const;
    const StatGear& GetStatGearByIdGearAndRarity(int idGear, int rarity) const;
    const StatSpawnWave& GetWaveByIdAndTheme(int id, int theme) const;

    // Searches that answer null or 0 on a miss.
    const StatSpawnWave* GetStatSpawnWaveByLevelAndWave(int level, int wave) const;
    const StatRewardLevel* GetStatRewardLevelByLevelAndIndex(int level, int index) const;
    const StatDataWave* GetDataSpawnEnemyByWaveAndLevel(int wave, int level) const;
    int GetStatRewardByLevelAndWave(int level, int wave) const;

    /// Of the bag mode.
    int GetNumberWave(int level) const;
    int GetTotalWaveByLevel(int level) const;
    int GetTotalLevel() const;
    bool CheckItemEpic(int id) const;

    Rows<StatGear> GetStatGearByidGear(int idGear) const;
    // These four leave out what is already at its maximum.
    Rows<StatSkill> GetStatSkilByRarityToRoll(int rarity) const;
    Rows<StatSkill> GetStatSkilAllRarityToRoll() const;
    Rows<StatBuffInGame> GetOptionCanRandomBuffInGame() const;
    Rows<StatShopInGame> GetOptionCanRandomShopgame() const;
    /// `openTime` is the number of such chests opened before.
    Rows<StatRateOpenChest> GetRateOpenChestByOpenTime(int type, int openTime) const;
    /// From the table of the chosen chapter.
    Rows<StatReroll> GetStatRerollByWaveAndRollTime(int wave, int rollTime) const;

    /// The chapter being fought, which the battle manager sets. Chapter 1 has gentler enemies of its own.
    static inline int battleLevel = 1;
    static inline StatGearExcel statGearExcel;

    std::vector<StatUnit> listStatEnemy;
    std::vector<StatUnit> listStatEnemyLevel1;
    std::vector<StatUnit> listStatAlly;
    std::vector<StatWeapon> listStatWeapon;
    std::vector<StatWeapon> listStatItemGearSpawn;
    std::vector<StatShopInGame> listStatShopInGame;
    std::vector<DefReroll> listDefReroll;
    std::vector<StatReroll> listStatReroll;
    std::vector<StatReroll> listStatReroll1;
    std::vector<StatReroll> listStatReroll2;
    std::vector<StatSkill> listStatSkill;
    std::vector<StatCharacter> listStatCharacter;
    std::vector<StatUpgradeSkill> listStatUpgradeSkill;
    std::vector<StatGear> listStatGear;
    std::vector<StatRateOpenChest> listStatRateChestSilver;
    std::vector<StatRateOpenChest> listStatRateChestGold;
    std::vector<StatMision> listStatMisionDaily;
    std::vector<StatMision> listStatMisionWeekly;
    std::vector<StatMision> listStatMisionMain;
    std::vector<StatBuffInGame> listStatBuffInGame;
    /// Row for row with the guns at the head of `listStatGear`.
    std::vector<StatWeapon> listStatGearGun;
    std::vector<StatUpgradeHero> listStatUpgradeHero;
    std::vector<StatSpawnWave> listStatSpawnWaves;
    std::vector<StatDataWave> listStatDataWave;
    std::vector<StatDataWave> listStatSpawnEnemy;
    std::vector<StatChallenge> ListStatChallenges;
    std::vector<StatRewardLevel> ListStatRewardLevel;
    std::vector<StatUpgradeAlly> listStatUpgradeAlly;
    SOSprite sOSprite;
    SODataCharacter sODataCharacter;

private:
    void OnCreate() override;
    void LoadTables();

    bool loaded_ = false;
    static inline Ref<DataBuild> m_Instance;
};

}  // namespace cog
