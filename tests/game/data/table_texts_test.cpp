// The texts that the tables show beside their numbers say what those numbers do.
#include <fmt/core.h>

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "engine/base/text.h"
#include "game/data/api_logic.h"
#include "support/profile_test.h"

namespace cog {
namespace {

/// How a stat reads on a card; none for the stats that no fight or board reads.
const char* PhraseOf(int stat) {
    // The equipment test fails on a stat that gets nullptr here, so a stat that fights start to
    // use needs its phrase before a table row may name it.
    switch (stat) {
        case StatId::kAttackSpeed: return "Attack speed";
        case StatId::kDamage: return "Ally damage";
        case StatId::kMaxHealth: return "Ally health";
        case StatId::kSpeedSpin: return "Motor speed";
        case StatId::kDodgeChance: return "Ally dodge";
        case StatId::kCoinsOnKillChance: return "Bonus coin chance";
        case StatId::kKnockBackChance: return "Knockback chance";
        case StatId::kStunChance: return "Stun chance";
        // This stat works downwards, so its card shows a minus where the others show a plus.
        case StatId::kSlowMultiplier: return "Enemy speed";
        default: return nullptr;
    }
}

/// "0,25-1" as its two numbers; a lone number is the second.
std::pair<float, float> PairOf(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '-');
    const auto number = [](const std::string& part) {
        // Text that is no number becomes -1, which turns up in the expected line and makes the
        // comparison fail instead of stopping the test.
        return APILogic::ConvertStringCommaToFloat(part).value_or(-1);
    };
    // A lone "3" gives {0, 3}, so codes that read only the second number accept both forms.
    if (parts.size() == 1) return {0, number(parts[0])};
    return {number(parts.at(0)), number(parts.at(1))};
}

// Turns a share into its percentage, 0.25 into 25, and leaves the sign to the caller.
std::string Percent(float share) { return NumberText(share * 100); }

/// The line that an item's special code must show, or none for a code that shows no number.
std::optional<std::string> SpecialLine(const StatWeapon& row, int code, const std::string& amount) {
    // The stored poison figure is ten times the damage of one tick: "5-3" means 5 / 10 * 2 = 1 a
    // second for 3 seconds.
    constexpr float kPoisonTicksASecond = 2;
    const auto [first, second] = PairOf(amount);
    switch (code) {
        case StatWeapon::kFreeze: return fmt::format("Freezes for {} s", NumberText(second));
        case StatWeapon::kPoison:
            return fmt::format("Poisons for {} s, {} a second", NumberText(second),
                               NumberText(first / 10 * kPoisonTicksASecond));
        // Stun reads the first number, so a lone amount would be quoted as 0%.
        case StatWeapon::kStun: return fmt::format("{}% chance to stun", Percent(first));
        case StatWeapon::kBounce: return fmt::format("Hits {} enemies in turn", NumberText(second));
        case StatWeapon::kHeal:
            // The code has a line to show only on an item that heals allies; on another kind it
            // yields none and the row is not checked.
            if (row.Type_Item == StatWeapon::kHealsAlly)
                return fmt::format("Heals {}% of max health", Percent(second));
            return std::nullopt;
        case StatWeapon::kMaxHealth:
            // As with healing, only items that strengthen allies must quote this amount.
            if (row.Type_Item == StatWeapon::kStrengthensAlly)
                return fmt::format("+{}% max health", Percent(second));
            return std::nullopt;
        default: return std::nullopt;
    }
}

class TableTexts : public ProfileTest {
protected:
    // The base fixture is built before this member, so the tables are there when the reference is
    // bound.
    const DataBuild& t = Tables();
};

TEST_F(TableTexts, EquipmentBonusesNameTheirStatAndValue) {
    for (const StatGear& gear : t.listStatGear) {
        SCOPED_TRACE(fmt::format("StatGear, id {}", gear.id));
        EXPECT_NE(PhraseOf(gear.baseType), nullptr) << "the main stat is one that nothing applies";
        // A piece without a bonus must not describe one, and the lookups below need the two
        // entries that an empty list lacks.
        if (gear.stat.empty()) {
            EXPECT_EQ(gear.des, "");
            continue;
        }
        const int stat = static_cast<int>(gear.stat.at(0));
        const char* phrase = PhraseOf(stat);
        // Ends the test at the first such row, because the text below cannot be built from a null
        // phrase.
        ASSERT_NE(phrase, nullptr) << "stat " << stat << " is applied by nothing";
        const char* sign = stat == StatId::kSlowMultiplier ? "-" : "+";
        // The bonus is stored as a share, so damage with 0.05 must read "Ally damage +5%".
        EXPECT_EQ(gear.des, fmt::format("{} {}{}%", phrase, sign, Percent(gear.stat.at(1))));
    }
    for (const StatCharacter& hero : t.listStatCharacter)
        EXPECT_NE(PhraseOf(static_cast<int>(hero.StatAdd.at(0))), nullptr)
            << hero.Name << "'s bonus does nothing";
}

TEST_F(TableTexts, ItemLinesQuoteTheirOwnAmounts) {
    // Both tables have the same row type, so one loop covers them and the name only labels a
    // failure.
    for (const auto& [name, table] :
         {std::pair{"StatItemGearSpawn", &t.listStatItemGearSpawn}, {"StatWeapon", &t.listStatWeapon}}) {
        for (const StatWeapon& row : *table) {
            SCOPED_TRACE(fmt::format("{}, {} level {}", name, row.name, row.Level));
            // Codes and amounts belong together by position; where one list is longer, its surplus
            // entries have no partner and are skipped.
            for (std::size_t i = 0; i < row.Special_Attack.size() && i < row.eValue.size(); ++i) {
                const std::optional<std::string> line =
                    SpecialLine(row, row.Special_Attack[i], row.eValue[i]);
                if (line) {
                    // The line may stand anywhere among the row's texts, but it must match in
                    // full, numbers included.
                    EXPECT_THAT(row.Special, testing::Contains(*line));
                }
            }
        }
    }
    // An item gear aims by its kind, whatever its row's rule.
    for (const StatWeapon& item : t.listStatItemGearSpawn) {
        SCOPED_TRACE(item.name);
        const std::map<int, std::string> aims = {{StatWeapon::kHurtsEnemy, "Nearest"},
                                                 {StatWeapon::kHealsAlly, "Most hurt ally"},
                                                 {StatWeapon::kStrengthensAlly, "An ally not yet boosted"}};
        // The text is looked up by the item's kind; a kind missing from the map makes at() throw,
        // which fails the test.
        EXPECT_EQ(item.Des_Type_Target, aims.at(item.Type_Item));
    }
    const std::map<int, std::string> gunAims = {{2, "Nearest"}, {3, "Strongest"}, {4, "Weakest"}};
    for (const StatWeapon& gun : t.listStatGearGun) {
        SCOPED_TRACE(gun.name);
        // Guns go by their target rule instead. Checking the rule first names the gun in the
        // failure, where at() alone would throw.
        ASSERT_TRUE(gunAims.contains(gun.Type_Target));
        EXPECT_EQ(gun.Des_Type_Target, gunAims.at(gun.Type_Target));
    }
}

TEST_F(TableTexts, EveryShownNameIsSetAndTellsItsRowApart) {
    // The set is new for each call, so names must differ within one table but may recur across
    // tables.
    const auto distinct = [](const char* table, const auto& rows, auto name) {
        std::set<std::string> seen;
        for (const auto& row : rows) {
            const std::string& text = name(row);
            EXPECT_FALSE(text.empty()) << table;
            // insert reports false in second when the text is already there, which marks the later
            // of two equal names.
            EXPECT_TRUE(seen.insert(text).second) << table << ": " << text << " twice";
        }
    };
    distinct("StatEnemy", t.listStatEnemy,
             [](const StatUnit& row) -> const std::string& { return row.Name; });
    distinct("StatAlly", t.listStatAlly, [](const StatUnit& row) -> const std::string& { return row.Name; });
    distinct("StatCharacter", t.listStatCharacter,
             [](const StatCharacter& row) -> const std::string& { return row.Name; });
    distinct("StatSkill", t.listStatSkill,
             [](const StatSkill& row) -> const std::string& { return row.Name; });
    distinct("StatChallange", t.ListStatChallenges,
             [](const StatChallenge& row) -> const std::string& { return row.name; });
    std::vector<const StatGear*> models;
    for (const StatGear& gear : t.listStatGear) {
        // Only the rows of rarity 1 are compared, one for each model, so higher rarities are free
        // to repeat their model's name.
        if (gear.rarity == 1) models.push_back(&gear);
    }
    distinct("StatGear", models, [](const StatGear* row) -> const std::string& { return row->name; });
}

}  // namespace
}  // namespace cog
