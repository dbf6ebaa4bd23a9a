/*
 * Checks how a stat is summed from talent, equipment, hero and battle buffs, and how hit points,
 * carried items and battle coins follow from it. Tests write round figures into the table rows so
 * that each source leaves its own trace in the total. The buff levels and player figures are
 * static and shared, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "bus_listener.h"
#include "game/data/battle_stats.h"
#include "game/data/stat_game.h"
#include "support/profile_test.h"

namespace cog {
namespace {

using testing::ElementsAre;
using Varn::SaveGame;

class StatsTest : public ProfileTest {
protected:
    // Moves the hero's bonus to health, so that it does not slip into the damage sums.
    StatsTest() { Tables().listStatCharacter[0].StatAdd = {StatId::kMaxHealth, 20}; }
};

TEST_F(StatsTest, AStatSumsTalentEquipmentHeroAndBuff) {
    Tables().listStatSkill[StatId::kDamage].Base = 1000;
    Tables().listStatSkill[StatId::kDamage].Increase = 100;
    SaveGame::dataStatSkillGroup.levelStatSkill[StatId::kDamage] = 4;
    // The first level is the base itself: 1000 + (4 - 1) * 100 = 1300.
    EXPECT_EQ(StatGame::Damage(), 1300);

    // The piece has rarity 3: neither the model before it nor its next rarity counts.
    std::vector<StatGear>& rows = Tables().listStatGear;
    rows[4].stat = rows[8].stat = {2, 9999};
    rows[5].stat = {};
    rows[6].stat = {2, 3};
    rows[7].stat = {2, 5};
    DataGearPiece& piece = SaveGame::dataGearGroup.listGearCollect.emplace_back(8);
    piece.level = 3;
    rows[7].baseType = StatId::kDamage;
    rows[7].baseStat = 40;
    rows[7].upgradeIncrease = 10;
    // The piece is collected but not equipped, so it adds nothing yet.
    EXPECT_EQ(StatGame::Damage(), 1300);
    SaveGame::dataGearGroup.listGearEqiup[0] = piece.id;
    // The bonuses of rarities 2 and 3 give 3 + 5, and the main stat at level 3 gives 40 + 2 * 10,
    // so 1300 + 8 + 60 = 1368.
    EXPECT_EQ(StatGame::Damage(), 1368);

    Tables().listStatCharacter[0].StatAdd = {StatId::kDamage, 50};
    Tables().listStatBuffInGame[BuffId::kWeaponDamage - 1].Value = {0.125f, 0.25f};
    StatBuffGame::BuffWeaponDamage = 2;
    // The hero's 50 counts as 0.5 and the second buff level as 0.25; the levels replace each other
    // and do not add up.
    EXPECT_EQ(StatGame::Damage(), 1368.75f);
    StatBuffGame::Reset();
    EXPECT_EQ(StatGame::Damage(), 1368.5f);
}

TEST_F(StatsTest, EachBuffFeedsItsOwnStat) {
    const std::array<int, StatId::kCount> buffOfStat{2, 0, 4, 1, 0, 0, 12, 10, 0, 0, 8, 0, 9, 5};
    Tables().listStatCharacter[0].StatAdd = {0, 0};
    for (StatBuffInGame& buff : Tables().listStatBuffInGame) {
        // Each buff is worth its own id, so the value a stat returns names the buff that feeds it,
        // and 0 means none.
        buff.Value = {static_cast<float>(buff.id)};
        buff.SetLevel(1);
    }
    for (int stat = 0; stat < StatId::kCount; ++stat) EXPECT_EQ(StatGame::Get(stat), buffOfStat[stat]);

    StatWeapon gun;
    gun.Damage = 50;
    // The damage stat is 4 here, read as percent: 50 * 1.04 = 52.
    EXPECT_EQ(gun.GetDamage(), 52) << "weapons read the damage stat as a percentage";
}

TEST_F(StatsTest, AHeroLevelAddsThePerksBelowIt) {
    Tables().listStatUpgradeHero = {{1, 1, 4, 10}, {2, 2, 2, 3}, {3, 3, 4, 20}};
    DataCharacterGroup& heroes = SaveGame::dataCharacterGroup;
    EXPECT_EQ(heroes.GetMaxHealth(), 100);
    heroes.dataCharacter(0)->level = 3;
    // At level 3 the rows of levels 1 and 2 count, giving 10 health and 3 damage; the row of level
    // 3 itself does not.
    EXPECT_EQ(heroes.GetMaxHealth(), 110);
    EXPECT_EQ(heroes.GetDamage(), 3);
}

TEST_F(StatsTest, HeroHitPointsAreClampedAndCountTheHealthBuffTwice) {
    Tables().listStatBuffInGame[0].Value = {0.1f};
    StatBuffGame::BuffHp = 1;
    StatPlayer::BaseHp = 100;
    const auto hitPoints = BusListener::On(EventCMD::UPDATE_HP_PLAYER);
    for (const float value : {500.f, 140.f, -5.f, -5.f}) StatPlayer::SetHpCurrent(value);
    // The ceiling is 100 plus 20 from the hero and twice 10 from the buff. Setting 140 again is
    // silent, while the second -5 is announced although the hit points already stand at 0.
    EXPECT_THAT(hitPoints->heard, ElementsAre(140, 0, 0));
}

TEST_F(StatsTest, CarriedItemsAddTheirBonuses) {
    StatWeapon item;
    item.Special_Attack = {10, 5, 1, 1};
    // Values pair with codes by position: code 5 gives the life steal, the two entries of code 1
    // add up to 15, and the range text disturbs neither.
    item.eValue = {"0-2", "0,25", "10", "5"};
    StatPlayer::CheckStatBuff(item);
    EXPECT_EQ(StatPlayer::statBuffLifeSteal, 0.25f);
    EXPECT_EQ(StatPlayer::statBuffHp, 15);
}

TEST_F(StatsTest, BattleCoinsAreAnnouncedOnlyWhenTheyChange) {
    const auto coins = BusListener::On(EventCMD::UPDATE_COIN);
    StatCurrencyInGame::Init();
    StatCurrencyInGame::Init();
    StatCurrencyInGame::SetCOIN(10);
    // The first Init announces the starting 24, and the second leaves the amount unchanged and
    // stays silent.
    EXPECT_THAT(coins->heard, ElementsAre(24, 10));
}

}  // namespace
}  // namespace cog
