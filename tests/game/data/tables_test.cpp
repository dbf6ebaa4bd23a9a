// The shipped tables against each other and against what the code assumes of them.
#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/base/text.h"
#include "game/data/api_logic.h"
#include "support/profile_test.h"

namespace cog {
namespace {

// The wave table must end at this chapter, and the reward table is sized from it, with one row for
// each chest of each chapter.
constexpr int kChapters = 21;
// Bounds the second field of an item slot and sizes the spawned item table, which holds this many
// items times StatWeapon::kLevels rows.
constexpr int kItemGears = 9;
// Ids 1 to 4 belong in ordinary unit slots and 5 to 6 in special unit slots, so a change here
// moves the upper bound in CheckSlot too.
constexpr int kAllies = 6;
// Turns a wave count into coins when prices are checked: a chapter of 5 waves yields 5 x 15 = 75.
constexpr int kCoinsForEachWave = 15;

class ShippedTables : public ProfileTest {
protected:
    /// Runs `check(row, position)` on each row, so that a failure names the table and the row.
    template <class Row, class Check>
    static void EachRow(const char* name, const std::vector<Row>& table, Check check) {
        for (int i = 0; i < std::ssize(table); ++i) {
            SCOPED_TRACE(fmt::format("{}, row {} (line {})", name, i, i + 2));
            check(table[i], i);
        }
    }

    // A fixture object is built for each test, so the reference is bound afresh every time.
    const DataBuild& t = Tables();
};

// Both ends are included, and a NaN fails because neither comparison holds. Returning an
// AssertionResult lets EXPECT_TRUE print the value and its range instead of a bare "false".
testing::AssertionResult Within(double value, double first, double last) {
    if (value >= first && value <= last) return testing::AssertionSuccess();
    return testing::AssertionFailure() << value << " is not within " << first << " and " << last;
}

/// A piece that is no number reads as -1.
std::vector<int> Numbers(const std::string& text, char separator) {
    // A bad piece keeps its place in the list, so size checks still count it and the range checks
    // refuse it: "3-x" gives {3, -1}, which has two fields but fails a level of at least 1.
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator))
        numbers.push_back(ParseNumber<int>(piece).value_or(-1));
    return numbers;
}

template <class Row>
float SumOfRates(const DataBuild::Rows<Row>& rows) {
    // The 0.f start keeps the sum a float and is also the result for no rows. Callers compare with
    // a tolerance because decimal rates rarely add up to exactly 1.
    return std::accumulate(rows.begin(), rows.end(), 0.f,
                           [](float sum, auto row) { return sum + row->Rate; });
}

// Ids must equal the row position plus one, because other checks here find a unit's row by taking
// one off its id.
void CheckUnit(const StatUnit& unit, int position) {
    EXPECT_EQ(unit.ID_ENEMY, position + 1);
    // Testing the smallest of the three covers them all, though a failure prints only that
    // smallest value.
    EXPECT_GT(std::min({unit.hp, unit.speed_move, unit.fire_rate}), 0);
    EXPECT_GE(std::min(unit.count, unit.Attack_Count), 1);
    EXPECT_TRUE(Within(unit.KnockBack, 0, 100));
}

// `enemies` is the table that the ids in this wave refer to, so the caller has to pass the one
// that belongs to the wave's chapter.
void CheckWave(const StatDataWave& wave, const std::vector<StatUnit>& enemies) {
    EXPECT_FALSE(wave.idEnemy.empty());
    // Times and entries are paired by position, so a missing time would leave an entry without
    // one.
    EXPECT_EQ(wave.time.size(), wave.idEnemy.size());
    for (const float seconds : wave.time) EXPECT_GE(seconds, 0);
    int bosses = 0;
    for (const std::string& entry : wave.idEnemy) {
        // An entry such as "3-2" means enemy 3 at level 2.
        const std::vector<int> idAndLevel = Numbers(entry, '-');
        ASSERT_EQ(idAndLevel.size(), 2u) << entry;
        // This has to be fatal: the id less one indexes `enemies` a few lines below, and an id of
        // 0 or past the end would read outside the table.
        ASSERT_TRUE(Within(idAndLevel[0], 1, std::ssize(enemies))) << entry;
        EXPECT_GE(idAndLevel[1], 1) << entry;
        // The comparison adds 1 for a boss and 0 for anything else.
        bosses += enemies[idAndLevel[0] - 1].type == StatUnit::kBoss;
    }
    EXPECT_LE(bosses, 1) << "there is one boss bar";
}

void CheckWeapon(const StatWeapon& weapon) {
    // The two kinds are checked as ranges, which relies on the named constants being the lowest
    // and highest of their group.
    EXPECT_TRUE(Within(weapon.Type_Item, StatWeapon::kHurtsEnemy, StatWeapon::kStrengthensAlly));
    EXPECT_TRUE(Within(weapon.Type_Attack, StatWeapon::kSingle, StatWeapon::kBurst));
    const SOSprite& pictures = DataBuild::Instance().sOSprite;
    // Id, shape and rarity count from one while the picture lists count from zero, so the size of
    // each list is itself a valid last number.
    EXPECT_TRUE(Within(weapon.id, 1, std::ssize(pictures.listSpriteGearItem)));
    EXPECT_TRUE(Within(weapon.Shape, 1, std::ssize(pictures.listScaleItem)));
    EXPECT_TRUE(Within(weapon.Rarity_Item, 1, std::ssize(pictures.listColorBgRareItem)));
    // Amounts are matched to special attacks by position. There may be more amounts than attacks,
    // but an attack without an amount would make the row unusable.
    ASSERT_GE(weapon.eValue.size(), weapon.Special_Attack.size());
    for (std::size_t i = 0; i < weapon.eValue.size(); ++i) {
        // Special attacks from kFreeze upwards take two amounts joined by a dash, so "0.5-2" is
        // right for them. The lower ones, and amounts beyond the last special attack, take a
        // single number.
        const bool isStatus =
            i < weapon.Special_Attack.size() && weapon.Special_Attack[i] >= StatWeapon::kFreeze;
        const std::vector<std::string> amounts = Split(weapon.eValue[i], '-');
        EXPECT_EQ(amounts.size(), isStatus ? 2u : 1u) << weapon.eValue[i];
        for (const std::string& amount : amounts)
            EXPECT_TRUE(APILogic::ConvertStringCommaToFloat(amount)) << amount;
    }
}

// A slot is four numbers joined by underscores. The first is the kind, and it decides what the
// second may be; only items have their third field checked, as a level.
void CheckSlot(const std::string& slot) {
    SCOPED_TRACE(slot);
    const std::vector<int> fields = Numbers(slot, '_');
    // Fatal, because the fields are read by index from here on.
    ASSERT_EQ(fields.size(), 4u);
    const int a = fields[1];
    switch (fields[0]) {
        // Only these four values are accepted, so a 3 or a 6 fails although it lies between them.
        case SlotKind::kSupport: EXPECT_TRUE(a == 1 || a == 2 || a == 4 || a == 8); break;
        case SlotKind::kUnit: EXPECT_TRUE(Within(a, 1, 4)); break;
        case SlotKind::kSpecialUnit: EXPECT_TRUE(Within(a, 5, kAllies)); break;
        case SlotKind::kItem:
            EXPECT_TRUE(Within(a, 0, kItemGears));
            EXPECT_TRUE(Within(fields[2], 1, StatWeapon::kLevels));
            break;
        // A kind that could not be read arrives as -1 and ends up here as well.
        default: ADD_FAILURE() << "unknown kind";
    }
}

TEST_F(ShippedTables, UnitsAreNumberedInOrderAndCanFight) {
    EachRow("StatEnemy", t.listStatEnemy, CheckUnit);
    EachRow("StatEnemyLevel1", t.listStatEnemyLevel1, CheckUnit);
    EachRow("StatAlly", t.listStatAlly, CheckUnit);
    for (const int kind : {StatUnit::kElite, StatUnit::kBoss})
        EXPECT_GT(std::ranges::count(t.listStatEnemy, kind, &StatUnit::type), 0)
            << "missions and challenges count kind " << kind;
    // The gentle table may be shorter than the main one but not longer: at() throws past the end,
    // which the test framework reports as a failure.
    EachRow("StatEnemyLevel1", t.listStatEnemyLevel1, [&](const StatUnit& gentle, int i) {
        EXPECT_EQ(gentle.Name, t.listStatEnemy.at(i).Name) << "the collection shows the same enemy";
    });
    // Fatal, since the upgrade rows below index this table without a bounds check.
    ASSERT_EQ(std::ssize(t.listStatAlly), kAllies);
    EachRow("StatAlly", t.listStatAlly, [](const StatUnit& ally, int) { EXPECT_GT(ally.BaseFill, 0); });
    ASSERT_EQ(t.listStatUpgradeAlly.size(), 4u);
    // The four rows belong to allies 1 to 4, the ones ordinary unit slots can offer; the two
    // special allies have no upgrade row.
    EachRow("StatUpgradeAlly", t.listStatUpgradeAlly, [&](const StatUpgradeAlly& row, int i) {
        EXPECT_EQ(row.id, i + 1);
        for (const auto& levels : {row.price, row.upgradeHp, row.upgradeDamage}) ASSERT_EQ(levels.size(), 5u);
        // The first entry of an upgrade list is the ally before any upgrade, so it repeats the
        // ally's own row. Changing hp or damage in one table means changing the other.
        EXPECT_EQ(row.upgradeHp[0], t.listStatAlly[i].hp);
        EXPECT_EQ(row.upgradeDamage[0], t.listStatAlly[i].damage);
        EXPECT_LE(t.listStatAlly[i].Price, 24) << "a battle's first offer must be affordable";
    });
}

TEST_F(ShippedTables, WavesRunWithoutGapsAndNameEnemiesThatExist) {
    EXPECT_EQ(t.GetTotalLevel(), kChapters);
    int chapter = 1;
    int wave = 0;
    EachRow("DataSpawnEnemy", t.listStatSpawnEnemy, [&](const StatDataWave& row, int) {
        // After chapter 1, wave 5 the next row must be either chapter 1, wave 6 or chapter 2, wave
        // 1. Anything else is a gap, a repeat or rows out of order.
        EXPECT_TRUE((row.theme == chapter && row.id == wave + 1) ||
                    (row.theme == chapter + 1 && row.id == 1));
        // The position is taken from the row even when the check failed, so a single gap is
        // reported once and not again for every later row.
        chapter = row.theme;
        wave = row.id;
        // Enemy ids of the first chapter refer to the gentler table, those of all later chapters
        // to the main one.
        CheckWave(row, chapter == 1 ? t.listStatEnemyLevel1 : t.listStatEnemy);
    });
    EachRow("StatDataWave", t.listStatDataWave,
            [&](const auto& row, int) { CheckWave(row, t.listStatEnemy); });
    EachRow("ShopInGame", t.listStatShopInGame,
            [](const StatShopInGame& item, int i) { EXPECT_EQ(item.id, i + 1); });
    EXPECT_EQ(t.listStatShopInGame.size(), 13u);
    // WaveMain holds row numbers of StatDataWave counted from one, each paired by position with
    // its delay.
    EachRow("StatSpawnWave", t.listStatSpawnWaves, [&](const StatSpawnWave& row, int) {
        EXPECT_EQ(row.WaveMain.size(), row.DelayWaveMain.size());
        for (const int part : row.WaveMain) EXPECT_TRUE(Within(part, 1, std::ssize(t.listStatDataWave)));
    });
}

TEST_F(ShippedTables, TheCampaignBringsNewEnemiesAndEndsChaptersOnBosses) {
    // Collects the enemy ids over the whole campaign, so the chapters have to be visited in order
    // for the "new enemy" check to mean anything.
    std::set<int> met;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        SCOPED_TRACE(fmt::format("DataSpawnEnemy, chapter {}", chapter));
        const int waves = t.GetTotalWaveByLevel(chapter);
        // The first chapter may be as short as 3 waves, the others need at least 5, and none may
        // exceed 15.
        EXPECT_TRUE(Within(waves, chapter == 1 ? 3 : 5, 15));
        const std::size_t metBefore = met.size();
        bool endsOnBoss = false;
        for (int wave = 1; wave <= waves; ++wave) {
            const StatDataWave* row = t.GetDataSpawnEnemyByWaveAndLevel(wave, chapter);
            // A null row ends the whole test here, since the next line reads through the pointer.
            ASSERT_TRUE(row);
            for (const std::string& entry : row->idEnemy) {
                const int id = Numbers(entry, '-')[0];
                met.insert(id);
                // Only entries of the chapter's last wave can set this, and one boss among them is
                // enough.
                endsOnBoss |= wave == waves && t.listStatEnemy.at(id - 1).type == StatUnit::kBoss;
            }
        }
        // Chapters 1 and 2 may end without a boss.
        EXPECT_TRUE(chapter < 3 || endsOnBoss);
        // Each of the first 12 chapters must add at least one id to the set; later ones may reuse
        // what has been met.
        EXPECT_TRUE(chapter > 12 || met.size() > metBefore);
    }
    EXPECT_EQ(met.size(), t.listStatEnemy.size()) << "every entry of the collection can be met";
}

TEST_F(ShippedTables, TheShopCanRollInEveryWave) {
    EachRow("RerollDef", t.listDefReroll, [](const DefReroll& row, int i) {
        EXPECT_EQ(row.IDReroll, i + 1);
        for (const std::string& slot : {row.slot1, row.slot2, row.slot3}) CheckSlot(slot);
        EXPECT_EQ(row.slot4, "") << "the strip has three slots";
    });
    EachRow("DataSpawnEnemy", t.listStatSpawnEnemy, [&](const StatDataWave& wave, int) {
        // The lookup below is given only the wave and the roll and takes its chapter from the
        // save, so this must be set before it is called.
        Varn::SaveGame::dataInGame.ChapterSelect = wave.theme;
        for (int roll = 0; roll < 10; ++roll) {
            SCOPED_TRACE(
                fmt::format("StatReroll of chapter {}, wave {}, roll {}", wave.theme, wave.id, roll));
            const auto rows = t.GetStatRerollByWaveAndRollTime(wave.id, roll);
            ASSERT_FALSE(rows.empty());
            // Rates must add up to 1, as 0.2, 0.3 and 0.5 do. The exception is a list whose first
            // rate is 0: there all the rates together must come to 0.
            EXPECT_NEAR(SumOfRates(rows), rows[0]->Rate == 0 ? 0 : 1, 1e-4);
            for (const StatReroll* row : rows) {
                // Fatal, because the layout is looked up by this id just below.
                ASSERT_TRUE(Within(row->IDReroll, 1, std::ssize(t.listDefReroll)));
                // The remaining check concerns only roll 1 of each chapter's first wave;
                // `continue` moves on to the next row.
                if (wave.id != 1 || roll != 1) continue;
                const DefReroll& layout = t.listDefReroll[row->IDReroll - 1];
                // Matches slots such as "2_3_1_0": kind 2 with a last field of 0. Every layout
                // that can come up on that roll needs one, not just the likeliest.
                const auto sellsUnit = [](const auto& slot) {
                    return slot.starts_with("2_") && slot.ends_with("_0");
                };
                EXPECT_TRUE(
                    std::ranges::any_of(std::array{layout.slot1, layout.slot2, layout.slot3}, sellsUnit));
            }
        }
    });
}

TEST_F(ShippedTables, ItemsAndGunsAreWellFormed) {
    // Shared by both item tables, which therefore need the same order: all levels of item 1, then
    // all levels of item 2. Row kLevels is item 2 at level 1.
    const auto checkItem = [](const StatWeapon& item, int i) {
        CheckWeapon(item);
        EXPECT_EQ(item.id, i / StatWeapon::kLevels + 1);
        EXPECT_EQ(item.Level, i % StatWeapon::kLevels + 1);
        // A plain attack on enemies may leave its amounts empty; a burst, or an item that does
        // anything other than hurt enemies, may not.
        const bool readsAnAmount =
            item.Type_Item != StatWeapon::kHurtsEnemy || item.Type_Attack == StatWeapon::kBurst;
        EXPECT_FALSE(readsAnAmount && item.eValue.empty());
    };
    EXPECT_EQ(std::ssize(t.listStatItemGearSpawn), kItemGears * StatWeapon::kLevels);
    EachRow("StatWeapon", t.listStatWeapon, checkItem);
    EachRow("StatItemGearSpawn", t.listStatItemGearSpawn, [&](const StatWeapon& item, int i) {
        checkItem(item, i);
        EXPECT_GT(std::min(item.BaseFill, item.Radius), 0);
    });
    // Strictly greater, because kDefaultGunRow is an index and has to lie inside the table.
    EXPECT_GT(std::ssize(t.listStatGearGun), DataBuild::kDefaultGunRow);
    EachRow("StatGearGun", t.listStatGearGun, [](const StatWeapon& gun, int) {
        CheckWeapon(gun);
        EXPECT_TRUE(Within(gun.id_Item, 33, 38));
        EXPECT_GT(gun.Firerate, 0);
    });
}

TEST_F(ShippedTables, EquipmentRisesByRarityAndChestsHaveOdds) {
    // One row for each pairing of model and rarity. It is fatal because the expectations below
    // derive model and rarity from the row number.
    ASSERT_EQ(std::ssize(t.listStatGear), StatGear::kModels * StatGear::kRarities);
    EachRow("StatGear", t.listStatGear, [&](const StatGear& gear, int i) {
        EXPECT_EQ(gear.id, i + 1);
        EXPECT_EQ(gear.idGear, i / StatGear::kRarities + 1);
        EXPECT_EQ(gear.rarity, i % StatGear::kRarities + 1);
        // All rarities of a model must share the type found on its first rarity.
        EXPECT_EQ(gear.Type_Gear, t.GetStatGearByIdGearAndRarity(gear.idGear, 1).Type_Gear);
        // Guns fill the first rows and appear nowhere else, so a row number in StatGearGun names
        // the same gun in StatGear. Inserting other equipment before them would break the match.
        EXPECT_EQ(gear.Type_Gear == StatGear::kGun, i < std::ssize(t.listStatGearGun));
        EXPECT_TRUE(Within(gear.baseType, 0, StatId::kCount - 1));
        EXPECT_GE(gear.index, 1);
        // Holds in both directions: rarity 1 has no description, and every higher rarity has one.
        EXPECT_EQ(gear.des.empty(), gear.rarity == 1);
        // Either no extra stat at all or a pair whose first number is a stat id; the size is
        // tested before that number is read.
        EXPECT_TRUE(gear.stat.empty() ||
                    (gear.stat.size() == 2 && Within(gear.stat[0], 0, StatId::kCount - 1)));
    });
    // Every type needs something to draw at the lowest rarity.
    for (int type = 1; type <= StatGear::kTypes; ++type)
        EXPECT_NO_THROW(APILogic::GetRandomGearByTypeAndRarity(type, 1));
    for (const int chest : {ChestType::kSilver, ChestType::kGold}) {
        for (int opened = 0; opened <= DataGearGroup::kLastCountedChest; ++opened) {
            // `opened` counts the chests opened before this one, while the table numbers the
            // opening itself, so 0 opened is OpenTime 1.
            SCOPED_TRACE(fmt::format("RateChest{}, OpenTime {}", chest ? "Gold" : "Silver", opened + 1));
            const auto odds = t.GetRateOpenChestByOpenTime(chest, opened);
            EXPECT_NEAR(SumOfRates(odds), 1, 1e-4);
            EXPECT_LE(std::ssize(odds), StatGear::kRarities);
            // Rarities start at 1 and have no gaps, though the list may stop before the highest.
            for (int i = 0; i < std::ssize(odds); ++i) EXPECT_EQ(odds[i]->Rarity, i + 1);
        }
    }
}

TEST_F(ShippedTables, TalentsHeroesAndBuffsFitTheirScreens) {
    ASSERT_EQ(std::ssize(t.listStatSkill), StatId::kCount);
    EachRow("StatSkill", t.listStatSkill, [](const StatSkill& talent, int i) {
        // Talent ids count from zero and equal the stat id they raise, unlike most ids here, which
        // start at one.
        EXPECT_EQ(talent.id, i);
        // Ids 0 to 4 have rarity 1, 5 to 10 rarity 2, and the rest rarity 3.
        EXPECT_EQ(talent.Rare, i < 5 ? 1 : i < 11 ? 2 : 3);
        EXPECT_EQ(talent.Base, talent.Increase) << "the cell shows Increase x level";
    });
    EXPECT_EQ(t.listStatUpgradeSkill.size(), 32u);
    EachRow("UpgradeSkill", t.listStatUpgradeSkill, [](const StatUpgradeSkill& roll, int) {
        ASSERT_FALSE(roll.Derk.empty());
        // A list of several numbers starts with the id of a certain talent. A single number is
        // instead from 1 to 3, the range of talent rarities.
        EXPECT_TRUE(roll.Derk.size() > 1 ? Within(roll.Derk[0], 0, StatId::kCount - 1)
                                         : Within(roll.Derk[0], 1, 3));
    });
    EXPECT_EQ(t.listStatCharacter.size(), 7u);
    EXPECT_EQ(t.listStatUpgradeHero.size(), 32u);
    EachRow("StatUpgradeHero", t.listStatUpgradeHero, [](const StatUpgradeHero& step, int) {
        EXPECT_TRUE(step.typeUpgrade == StatUpgradeHero::kDamage ||
                    step.typeUpgrade == StatUpgradeHero::kHealth);
    });
    EachRow("StatCharacter", t.listStatCharacter, [](const StatCharacter& hero, int i) {
        EXPECT_EQ(hero.id, i);
        ASSERT_EQ(hero.StatAdd.size(), 2u);
        EXPECT_TRUE(Within(hero.StatAdd[0], 0, StatId::kCount - 1));
        EXPECT_TRUE(Within(hero.TypePrice, StatCharacter::kGems, StatCharacter::kCoins));
        EXPECT_TRUE(Within(hero.Rarity, 1, StatGear::kRarities));
    });
    EXPECT_EQ(std::ssize(t.listStatBuffInGame), BuffId::kCount);
    EachRow("LevelBuffInGame", t.listStatBuffInGame, [](const StatBuffInGame& buff, int i) {
        EXPECT_EQ(buff.id, i + 1);
        // Removing the placeholder must shorten the text by exactly its three characters, so it
        // occurs once: none would leave the length alone, and two would take six.
        EXPECT_EQ(ReplaceAll(buff.des, "{0}", "").size() + 3, buff.des.size());
        EXPECT_TRUE(Within(std::ssize(buff.Value), 1, 5)) << "there is a card background for each level";
        // Compares two truths, so it works both ways: the coin buff has only values of 1 or more,
        // and every other buff has only values below 1.
        for (const float value : buff.Value) EXPECT_EQ(value >= 1, buff.id == BuffId::kAddCoin);
    });
}

// At 1 these would stop time between attacks, make allies immortal, or halt the enemies for good.
TEST_F(ShippedTables, NoBuildReachesAWholeAttackSpeedDodgeOrSlow) {
    // Each pair joins the stat that equipment, heroes and talents raise with the battle buff that
    // has the same effect.
    const std::pair<int, int> limited[] = {{StatId::kAttackSpeed, BuffId::kAtkSpeed},
                                           {StatId::kDodgeChance, BuffId::kEvasion},
                                           {StatId::kSlowMultiplier, BuffId::kEnemyMoveSpeed}};
    for (const auto& [stat, buff] : limited) {
        // The last entry is the hero's.
        std::array<float, StatGear::kTypes + 1> best{};
        // Each piece is worn alone at its highest level in a fresh collection, so GetStatBuff
        // returns what that piece gives. Only the best of each type is kept, since the worst case
        // wears one of each.
        for (const StatGear& row : t.listStatGear) {
            DataGearGroup worn;
            worn.listGearCollect.emplace_back(row.id).level = row.maxLevel;
            worn.listGearEqiup[0] = worn.listGearCollect[0].id;
            best.at(row.Type_Gear - 1) = std::max(best.at(row.Type_Gear - 1), worn.GetStatBuff(stat));
        }
        // The equipped hero's index is itself the loop counter, so each pass asks the group about
        // the next hero.
        for (DataCharacterGroup heroes; heroes.idCharacterEquip < std::ssize(t.listStatCharacter);
             ++heroes.idCharacterEquip)
            best.back() = std::max(best.back(), heroes.GetStatBuff(stat));
        const StatSkill& talent = t.GetStatSkillById(stat);
        // The talent at its highest level plus the last, strongest value of the buff.
        const float others =
            talent.Increase * static_cast<float>(talent.MaxLevel) + t.GetStatBuffInGame(buff).Value.back();
        // The sum starts from `others` and adds the best piece of each type and the best hero. For
        // example 0.3 + 0.4 + 0.1 = 0.8 passes; the limit of 0.9 keeps a margin below 1.
        EXPECT_LT(std::accumulate(best.begin(), best.end(), others), 0.9f) << talent.Name;
        // Rolls 17 to 32 repeat for ever, and one that names its talent ignores MaxLevel.
        for (const StatUpgradeSkill& roll : std::span(t.listStatUpgradeSkill).subspan(16))
            EXPECT_FALSE(roll.Derk.size() > 1 && roll.Derk[0] == stat)
                << "UpgradeSkill, roll " << roll.ClickTime;
    }
}

TEST_F(ShippedTables, MissionsAndMilestonesCanBeReachedAndPaid) {
    // The tables are passed as pointers, so the list does not copy them.
    for (const auto& [name, table] : {std::pair{"StatMisionDaily", &t.listStatMisionDaily},
                                      {"StatMisionWeekly", &t.listStatMisionWeekly},
                                      {"StatMisionMain", &t.listStatMisionMain}}) {
        EXPECT_EQ(table->size(), 5u) << name;
        EachRow(name, *table, [](const StatMision& mission, int) {
            EXPECT_GT(mission.AmountRequire, 0);
            EXPECT_TRUE(Within(mission.ID_TYPE_REWARD, RewardId::kCoin, RewardId::kSilverKey));
        });
    }
    int pointsInAWeek = 0;
    // Daily missions can be done on each of seven days, weekly ones once. Dailies worth 100 points
    // in all and weeklies worth 200 would allow 900.
    for (const StatMision& mission : t.listStatMisionDaily) pointsInAWeek += 7 * mission.PointReward;
    for (const StatMision& mission : t.listStatMisionWeekly) pointsInAWeek += mission.PointReward;
    // Must hold for the next line, which takes the last milestone to be the highest.
    EXPECT_TRUE(std::ranges::is_sorted(t.listStatMisionMain, {}, &StatMision::AmountRequire));
    EXPECT_LE(t.listStatMisionMain.back().AmountRequire, pointsInAWeek);

    EXPECT_EQ(std::ssize(t.ListStatChallenges), ChallengeId::kCount);
    EachRow("StatChallange", t.ListStatChallenges, [](const StatChallenge& row, int) {
        for (const auto& stages : {row.val, row.valReward})
            EXPECT_EQ(std::ssize(stages), DataCollection::kChallengeStages);
    });
    constexpr int kChests = DataRewardLevelPiece::kMilestones;
    EXPECT_EQ(std::ssize(t.ListStatRewardLevel), kChapters * kChests);
    EachRow("StatRewardLevel", t.ListStatRewardLevel, [&](const StatRewardLevel& row, int i) {
        // Rows run through the chests of one chapter before the next, so row kChests is chapter 2,
        // chest 1.
        EXPECT_EQ(std::pair(row.Level, row.Index), std::pair(i / kChests + 1, i % kChests + 1));
        EXPECT_EQ(row.Name.size(), 2u);
        EXPECT_EQ(row.Reward.size(), row.Amount.size());
        for (const int id : row.Reward) EXPECT_TRUE(Within(id, RewardId::kCoin, RewardId::kLastBlueprint));
        // An empty reward would still fly its icons to a counter that then does not move.
        for (const int amount : row.Amount) EXPECT_GT(amount, 0);
        // Only the first row of a chapter has to carry the waves, one for each of its chests; the
        // label check below reads them from there.
        EXPECT_TRUE(row.Index != 1 || std::ssize(row.WaveCheck) == kChests);
        for (const int wave : row.WaveCheck)
            EXPECT_TRUE(Within(wave, 2, t.GetTotalWaveByLevel(row.Level) + 1));
    });
    // A chest's label names its stage and the last wave cleared before it opens, so the home screen never
    // promises a chest later than it comes.
    for (int i = 0; i + kChests <= std::ssize(t.ListStatRewardLevel); i += kChests) {
        const std::vector<int>& waves = t.ListStatRewardLevel[i].WaveCheck;
        // The second bound keeps a list of waves that is too short from being read past its end.
        for (int k = 0; k < kChests && k < std::ssize(waves); ++k) {
            const StatRewardLevel& chest = t.ListStatRewardLevel[i + k];
            // With a check of 4 in chapter 2, the label has to read 2 and 3.
            EXPECT_EQ(chest.Name, (std::vector<int>{chest.Level, waves[k] - 1}))
                << "StatRewardLevel row " << i + k;
        }
    }
}

TEST_F(ShippedTables, TheTutorialsAreAffordableAndTheMotorTurns) {
    // Of 24 starting coins this leaves 10, and the 10 or more paid by either wave below bring that
    // back to at least 20, enough for a second one.
    EXPECT_EQ(t.GetStatAllyById(1).Price, 14);
    EXPECT_EQ(t.GetStatAllyById(1).BaseFill, 0.15f);
    for (const int wave : {2, 3}) EXPECT_GE(t.GetStatRewardByLevelAndWave(1, wave), 10);
    // Entry 0 is the ally before any upgrade, so entry 1 is the first price paid. One clear of
    // chapter 3 has to cover it.
    EXPECT_LE(t.listStatUpgradeAlly[0].price[1], kCoinsForEachWave * t.GetTotalWaveByLevel(3));
    EXPECT_LE(t.listStatUpgradeSkill[0].Cost, kCoinsForEachWave * t.GetTotalWaveByLevel(5));

    // With 250 taken off, the allowed range still leaves a speed of 50 to 350, so the motor never
    // comes to a stop.
    EXPECT_TRUE(Within(DataBuild::statGearExcel.SpeedRotate, 300, 600)) << "an engagement takes 250 off";
    EXPECT_EQ(DataBuild::statGearExcel.CountConnectRotation.size(), 4u);
    EXPECT_LT(DataBuild::statGearExcel.CountAloneRotation, 1.f / 3);
}

TEST_F(ShippedTables, TheCatalogueHasAPictureForEveryId) {
    const SOSprite& pictures = t.sOSprite;
    EXPECT_EQ(pictures.listSpriteIconSkill.size(), t.listStatSkill.size());
    EXPECT_EQ(pictures.listSpriteIconSkillNew.size(), t.listStatSkill.size());
    EXPECT_EQ(pictures.listSprIconBuffInGame.size(), t.listStatBuffInGame.size());
    // The list has one picture for each item, while the weapon table has one row for each level of
    // it.
    EXPECT_EQ(pictures.listSpriteItem.size() * StatWeapon::kLevels, t.listStatWeapon.size());
    EXPECT_EQ(pictures.listSOItem.size(), pictures.listSpriteItem.size());
    EXPECT_EQ(std::ssize(pictures.listSpriteGear), StatGear::kModels);
    EXPECT_EQ(std::ssize(pictures.listSpriteBgGear), StatGear::kRarities);
    EXPECT_EQ(std::ssize(pictures.listColorBgRareItem), StatGear::kRarities);
    EXPECT_EQ(pictures.listScaleItem.size(), 8u);
    EXPECT_EQ(std::ssize(pictures.listSpriteIconPrint), StatGear::kTypes);
    EXPECT_EQ(pictures.listSpriteCharacter.size(), t.listStatCharacter.size());
    EXPECT_EQ(pictures.listSprEnemy.size(), t.listStatEnemy.size());
    const Sprite placeholder = Sprite::Named("icons/star");
    for (int level = 1; level <= StatWeapon::kLevels; ++level) {
        EXPECT_TRUE(pictures.listSpriteBulletItem.at(20 + level));
        EXPECT_NE(pictures.listSpriteBulletItem.at(20 + level), placeholder)
            << "the charge of level " << level;
    }

    // Each item level has a picture of its own, never the stand-in star, and the card's picture is one
    // of that item's.
    std::set<std::string_view> levelPictures;
    for (int i = 0; i < std::ssize(pictures.listSOItem); ++i) {
        const SoItemPiece& item = pictures.listSOItem[i];
        SCOPED_TRACE(fmt::format("item {}", i + 1));
        EXPECT_EQ(item.id, i + 1);
        // The number of levels is fixed, so the distinct names counted at the end can be compared
        // with the rows of the weapon table.
        ASSERT_EQ(std::ssize(item.listSprite), StatWeapon::kLevels);
        for (const Sprite& level : item.listSprite) {
            EXPECT_TRUE(level);
            EXPECT_NE(level, placeholder);
            levelPictures.insert(level.Name());
        }
        EXPECT_NE(pictures.listSpriteItem[i], placeholder);
        EXPECT_TRUE(std::ranges::find(item.listSprite, pictures.listSpriteItem[i]) != item.listSprite.end());
    }
    // A set keeps a repeated name once, so two levels sharing a picture, even across items, would
    // make this count too small.
    EXPECT_EQ(levelPictures.size(), t.listStatWeapon.size());
}

}  // namespace
}  // namespace cog
