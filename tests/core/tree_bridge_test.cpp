#include <fmt/core.h>

#include "core/enemy_ai.h"
#include "core/manager_game.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// Counts the orders that the bridge gives, and reports an attack done only when told to.
class OrderedUnit final : public DrivenUnit {
public:
    void OrderWalk() override { orders += "walk "; }
    void OrderAttack() override { orders += "attack "; }
    void OrderIdle() override { orders += "idle "; }

    std::string orders;
};

/// Succeeds while `interrupting` is set, so that a selector aborts the branch after it.
class Interrupt final : public ConditionTask {
public:
    static inline bool interrupting = false;

private:
    bool Check() override { return interrupting; }
};

COG_COMPONENT(OrderedUnit);
COG_TASK(Interrupt);

class TreeBridgeTest : public EngineTest {
protected:
    void Drive(std::string_view action, float time) {
        Interrupt::interrupting = false;
        ManagerGame::SetTimeScale(1);
        // Trees are cached by name, so each drill has its own.
        const std::string tree = fmt::format("drill{}", ++drills);
        WriteAsset(fmt::format("trees/{}.json", tree), fmt::format(R"({{"selector": [{{"Interrupt": {{}}}},
                       {{"EnemyTask": {{"action": "{}", "time": {}}}}}]}})",
                                                                   action, time));
        LoadSceneText(fmt::format(
            R"([{{"name": "Unit", "OrderedUnit": {{}}, "EnemyAI": {{}}, "BehaviourTree": {{"tree": "{}"}}}}])",
            tree));
        unit = Scenes::FindFirst<OrderedUnit>();
    }

    Ref<OrderedUnit> unit;
    int drills = 0;
};

TEST_F(TreeBridgeTest, ARestartedTaskCountsItsFullTimeAgain) {
    Drive("StartAttack", 1);
    Wait(0.5f);
    Interrupt::interrupting = true;
    Step();
    Interrupt::interrupting = false;
    Step();
    EXPECT_EQ(unit->orders, "attack attack ");
    Wait(0.9f);
    EXPECT_EQ(unit->orders, "attack attack ");
    Wait(0.2f);
    EXPECT_EQ(unit->orders, "attack attack attack ");
}

TEST_F(TreeBridgeTest, ATimedTaskStandsStillAtSpeedZeroAndTheUnitCanEndItEarly) {
    Drive("StartAttack", 1);
    ManagerGame::SetTimeScale(0);
    Wait(2);
    EXPECT_EQ(unit->orders, "attack ");
    unit->ActionDone();
    Step(2);  // The tree hears of the end, then starts the task again.
    EXPECT_EQ(unit->orders, "attack attack ");
}

TEST_F(TreeBridgeTest, AnOpenEndedTaskWaitsForTheUnitAndWalkingEndsAtOnce) {
    Drive("StartAttack", -1);
    Wait(3);
    EXPECT_EQ(unit->orders, "attack ");
    unit->ActionDone();
    Step(2);  // The tree hears of the end, then starts the task again.
    EXPECT_EQ(unit->orders, "attack attack ");

    Drive("MoveToDestination", 2);
    Step(2);
    EXPECT_EQ(unit->orders, "walk walk walk ");
}

TEST(EnemyTaskText, NamesTheActionAndAnyTimeLimitBelowNinetyNine) {
    EnemyTask task;
    task.action = EnemyAction::StartAttack;
    for (const auto& [time, text] : {std::pair{1.5f, "Do StartAttack in 1.5s"},
                                     {100.f, "Do StartAttack"},
                                     {0.f, "Do StartAttack"},
                                     {-1.f, "Do StartAttack"}}) {
        task.time = time;
        EXPECT_EQ(task.info(), text);
    }
}

}  // namespace
}  // namespace cog
