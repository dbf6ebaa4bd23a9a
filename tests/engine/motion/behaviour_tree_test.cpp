/*
 * Steps a guard's behaviour tree a frame at a time and compares the order in which its tasks
 * start, update and stop. The tasks append to a shared trace, which Take reads and empties, and
 * Act::running lets a test end the current action from outside. The alarm flag steers the tree
 * between its sequence and the patrol.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/base/process_state.h"
#include "support/engine_test.h"

namespace cog {
namespace {

std::string trace;
bool isAlarmed = false;

class IsAlarmed final : public ConditionTask {
    bool Check() override { return isAlarmed; }
};
COG_TASK(IsAlarmed);

/// Runs until told to end, and notes what happens to it.
class Act final : public ActionTask {
public:
    void Describe(Fields& fields) override { fields("name", name); }

    // Plain pointers to the acts under way. OnStop must take its own out, or Running would answer
    // an act that has ended.
    static inline std::vector<Act*> running;
    std::string name;

private:
    void OnExecute() override {
        trace += name + ".start ";
        running.push_back(this);
    }
    void OnUpdate() override { trace += name + ". "; }
    void OnStop() override {
        trace += name + ".stop ";
        std::erase(running, this);
    }
};
COG_TASK(Act);
COG_PROCESS_STATE(trace, isAlarmed, Act::running);

class BehaviourTreeTest : public EngineTest {
protected:
    BehaviourTreeTest() {
        WriteAsset("trees/guard.json", R"({"selector": [
            {"sequence": [{"IsAlarmed": {}}, {"Act": {"name": "fight"}}, {"Act": {"name": "cheer"}}]},
            {"Act": {"name": "patrol"}}]})");
        LoadSceneText(R"([{"name": "Guard", "BehaviourTree": {"tree": "guard"}}])");
    }

    static std::string Take() { return std::exchange(trace, {}); }
    // With no act running, at() throws and the test fails there.
    static Act& Running() { return *Act::running.at(0); }
};

TEST_F(BehaviourTreeTest, OneAPassAnEarlierBranchTakesOverAndASequenceResumes) {
    Step();
    EXPECT_EQ(Take(), "patrol.start patrol. ");
    isAlarmed = true;
    Step();
    // The alarm lets the earlier branch in during a single step, and the new act starts before the
    // old one is stopped.
    EXPECT_EQ(Take(), "fight.start patrol.stop ");
    Act& fight = Running();
    fight.EndAction();
    // A second end must change nothing: the trace shows one stop and the sequence moves on by one,
    // to cheer.
    fight.EndAction();
    Step();
    EXPECT_EQ(Take(), "fight.stop cheer.start ");
    // The condition has already passed, so clearing the alarm does not break off the sequence at
    // cheer.
    isAlarmed = false;
    Step();
    EXPECT_EQ(Take(), "cheer. ");
    Running().EndAction();
    Step(2);
    EXPECT_EQ(Take(), "cheer.stop patrol.start ");
}

TEST_F(BehaviourTreeTest, ShowingTheNodeAgainStartsTheTreeAfresh) {
    isAlarmed = true;
    Step();
    Running().EndAction();
    Step();
    Take();
    const Ref<Node> guard = Scenes::FindNode("Guard");
    guard->SetActive(false);
    Step(3);
    // Hiding stops the act once, and the three steps after it add nothing.
    EXPECT_EQ(Take(), "cheer.stop ");
    guard->SetActive(true);
    Step();
    // Before hiding the sequence stood at cheer. Starting at fight shows that this place was
    // forgotten.
    EXPECT_EQ(Take(), "fight.start ");
}

TEST_F(BehaviourTreeTest, AnUnknownTaskNamesTheFile) {
    WriteAsset("trees/odd.json", R"({"sequence": [{"Dance": {}}]})");
    LoadSceneText(R"([{"name": "Odd", "BehaviourTree": {"tree": "odd"}}])");
    EXPECT_TRUE(TakeError("trees/odd.json: unknown task \"Dance\""));
}

}  // namespace
}  // namespace cog
