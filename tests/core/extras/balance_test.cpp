/*
 * Pins down the rules of the balanced chances and of the value that modifiers change. The chance
 * tests either roll with a fixed seed or set up wins and losses by hand, then read the counters.
 * The modifier tests stack entries on one value and check the result; the timed one needs the
 * engine fixture, because its entries run out as frames pass.
 */
#include <gmock/gmock.h>

#include "core/core_game.h"
#include "core/extras/balance_ratio.h"
#include "core/extras/modable_value.h"
#include "core/manager_game.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using testing::ElementsAre;

TEST(BalanceRatio, AWinComesAtTheLatestAfterAboutOneOverTheChanceLosses) {
    // The fixed seed gives the same 400 rolls on every run, so the bounds below cannot fail by
    // chance.
    Random::Seed(7);
    BalanceRatio ratio(0.25f);
    int longestLosing = 0;
    for (int roll = 0, losing = 0; roll < 400; ++roll) {
        losing = ratio.Calculate() ? 0 : losing + 1;
        longestLosing = std::max(longestLosing, losing);
    }
    EXPECT_LE(longestLosing, 4);
    EXPECT_NEAR(static_cast<float>(ratio.win) / static_cast<float>(ratio.total), 0.25f, 0.03f);

    BalanceRatio forced(0.25f);
    // One over 0.25 is 4, so after four losses the next roll has to win whatever the random number
    // is.
    for (int loss = 0; loss < 4; ++loss) forced.Lose();
    EXPECT_TRUE(forced.Calculate());
    EXPECT_EQ(forced.total, 4 + 2) << "a forced win counts two";
    EXPECT_EQ(forced.lose, 0);
}

TEST(BalanceRatio, NoWinWhileTheWinsRunAheadAndNoneEverAtChanceZero) {
    BalanceRatio ahead(0.5f);
    ahead.Win();
    // One win in one roll is a share of 1, above the chance of 0.5, so this roll must lose and is
    // counted as a loss.
    EXPECT_FALSE(ahead.Calculate());
    EXPECT_EQ(ahead.total, 2);
    EXPECT_EQ(ahead.lose, 1);

    BalanceRatio never(0);
    for (int roll = 0; roll < 10; ++roll) EXPECT_FALSE(never.Calculate());
    // At chance zero the rolls are refused without being counted.
    EXPECT_EQ(never.total, 0);
    EXPECT_EQ(never.sureWin, -1);
}

TEST(BalanceListRatio, EntriesAreSortedByChanceAndTheLastIsNeverRolled) {
    BalanceListRatio list;
    list.Init(std::vector<float>{0.2f, 0.5f, 0.1f}, true);
    std::vector<float> order;
    for (const BalanceRatio& ratio : list.ListRatio) order.push_back(ratio.chance);
    EXPECT_THAT(order, ElementsAre(0.5f, 0.2f, 0.1f));
    list.Init(std::vector<float>{0.2f, 0.5f, 0.1f}, false);
    EXPECT_EQ(list.ListRatio.front().chance, 0.1f);

    // Chance 0 before the last never wins, so the last one always does.
    list.Init(std::vector<float>{0, 0, 0.3f}, false);
    for (int roll = 0; roll < 5; ++roll) EXPECT_EQ(list.Calculate(), 2);
    // A total of 0 after five wins shows that the last entry is the fallback and does not roll.
    EXPECT_EQ(list.ListRatio.back().total, 0);

    list.Init(std::vector<float>{}, true);
    // With no entries there is no index to give, hence -1; a single entry is also the last and
    // wins at once.
    EXPECT_EQ(list.Calculate(), -1);
    list.Init(std::vector<float>{0.4f}, true);
    EXPECT_EQ(list.Calculate(), 0);
}

TEST(MODableValue, TheStrongestModifierOfEachKeyAndKindApplies) {
    MODableValue value(10);
    value.SetValue("a", 2, MODableValue::kForever, false);
    value.SetValue("b", 0.5f, MODableValue::kForever, true);
    value.SetValue("b", 0.2f, MODableValue::kForever, true);
    value.SetValue("c", -0.5f, MODableValue::kForever, true);
    value.SetValue("c", -0.8f, MODableValue::kForever, true);
    // The plain 2 is added first: 10 + 2 = 12. Key b keeps its larger raise, 0.5, and key c its
    // smaller cut, -0.5, so the value is 12 x 1.5 x 0.5 = 9.
    EXPECT_FLOAT_EQ(value.Value(), 0.5f * 1.5f * 12) << "the mildest reduction of a key wins";

    value.SetValue("a", 0.5f, MODableValue::kForever, true);
    // Raises of different keys are summed before they multiply: 1 + 0.5 + 0.5 = 2, not 1.5 x 1.5.
    EXPECT_FLOAT_EQ(value.Value(), 0.5f * 2 * 12) << "the same key as a factor is a modifier of its own";

    value.RemoveValue("b");
    EXPECT_EQ(value.listAffected.size(), 6u) << "a plain key matches no combined key";
    value.RemoveValue(MODableValue::CombinedKey("b", 0.5f, true));
    // With the 0.5 of key b gone, its weaker 0.2 takes over: 1 + 0.2 + 0.5 = 1.7.
    EXPECT_FLOAT_EQ(value.CurrentValue, 0.5f * 1.7f * 12);
    value.SetBaseValue(20);
    EXPECT_FLOAT_EQ(value.CurrentValue, 0.5f * 1.7f * 12) << "a new base waits for the next read";
    value.RemoveValue("");
    EXPECT_TRUE(value.listAffected.empty());
    EXPECT_EQ(value.CurrentValue, 20);
}

class TimedModifierTest : public EngineTest {
protected:
    TimedModifierTest() { Add<CoreGame>(); }
};

TEST_F(TimedModifierTest, ATimedModifierExpiresOnGameTimeAndARepeatRestartsItsTimer) {
    MODableValue value(10);
    value.SetValue("boost", 5, 1, false);
    Wait(0.6f);
    value.SetValue("boost", 5, 1, false);
    Wait(0.6f);
    // 1.2 s have passed since the first set but only 0.6 s since the second. Two equal entries of
    // one key count once, so the value is 15 and not 20.
    EXPECT_EQ(value.CurrentValue, 15) << "the second set restarted the one timer; both entries are there";
    ManagerGame::SetTimeScale(0);
    // At scale zero this wait does not count towards the timer; the 0.6 s after it bring the game
    // time to 1.2 s, past the limit of 1.
    Wait(2);
    EXPECT_EQ(value.listAffected.size(), 2u);
    ManagerGame::SetTimeScale(1);
    Wait(0.6f);
    EXPECT_TRUE(value.listAffected.empty()) << "both go with the one combined key";
    EXPECT_EQ(value.CurrentValue, 10);
}

}  // namespace
}  // namespace cog
