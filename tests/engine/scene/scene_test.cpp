/*
 * Drives scenes, components, routines, timers and templates through whole frames and compares what
 * happened, in order, with an expected string. Probe and the routines append words to the shared
 * trace; TakeTrace reads and empties it, so each check covers only what ran since the one before.
 * Scenes come from inline JSON or written assets, and Step or Wait moves time on. The last tests
 * cover random numbers and number text, and need no scene.
 */
#include <set>

#include "engine/base/process_state.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "support/engine_test.h"

namespace cog {
namespace {

// Registered as process state, so ProcessState::ResetAll() empties it again.
std::string trace;
COG_PROCESS_STATE(trace);

class Probe final : public Component {
public:
    // These names are the keys that scene JSON may use for a Probe; any other key is reported as
    // an unknown field.
    void Describe(Fields& fields) override {
        fields("number", number)("target", target)("others", others)("tint", tint);
    }

    int number = 0;
    Ref<Node> target;
    std::vector<Ref<Probe>> others;
    Color tint;
    Action onUpdate;

private:
    void Note(const char* step) { trace += node().Name() + step; }
    void OnCreate() override { Note(".create "); }
    void OnEnable() override { Note(".enable "); }
    void OnStart() override { Note(".start "); }
    void OnDisable() override { Note(".disable "); }
    void OnDestroy() override { Note(".destroy "); }
    void Update() override {
        // Noted before the callback, so the trace shows the update even when the callback fails.
        Note(".update ");
        if (onUpdate) onUpdate();
    }
};
COG_COMPONENT(Probe);

class Needy final : public Component {
    // Unlike the fields of Probe, this one is an error when the JSON leaves it out.
    void Describe(Fields& fields) override { fields.Required("target", target); }
    Ref<Probe> target;
};
COG_COMPONENT(Needy);

class SceneTest : public EngineTest {
protected:
    static std::string TakeTrace() { return std::exchange(trace, {}); }
    // The node must exist, because the result of FindNode is followed without a check.
    static Ref<Probe> ProbeAt(std::string_view path) { return Scenes::FindNode(path)->GetComponent<Probe>(); }
};

TEST_F(SceneTest, LifeCycleRunsInOrder) {
    LoadSceneText(
        R"([{"name": "A", "active": false, "Probe": {}, "children": [{"name": "B", "Probe": {}}]}])");
    const Ref<Node> node = Scenes::FindNode("A");
    EXPECT_EQ(TakeTrace(), "");
    // Nothing was created while A was inactive. Activating it creates the whole subtree, parent
    // first, before enabling any of it; OnStart waits for the next step.
    node->SetActive(true);
    EXPECT_EQ(TakeTrace(), "A.create B.create A.enable B.enable ");
    Step();
    EXPECT_EQ(TakeTrace(), "A.start B.start A.update B.update ");
    node->Destroy();
    // Destroy only marks the node: it gets one more update in the next step, and the reference
    // turns empty after that.
    EXPECT_TRUE(node);
    Step();
    EXPECT_EQ(TakeTrace(), "A.update B.update A.disable B.disable A.destroy B.destroy ");
    EXPECT_FALSE(node);
}

TEST_F(SceneTest, UpdatesSurviveChangesAndFailuresDuringTheWalk) {
    LoadSceneText(R"([{"name": "A", "Probe": {}}, {"name": "B", "Probe": {}}, {"name": "C", "Probe": {}}])");
    ProbeAt("A")->onUpdate = [] {
        Scenes::FindNode("B")->SetActive(false);
        // Following an empty reference fails on purpose. The error is reported under A's name and
        // the walk goes on to C, while B, hidden a line earlier, gets no update.
        Ref<Node>()->SetActive(true);
    };
    // Drops the notes made by loading, which already include the starts.
    TakeTrace();
    Step();
    EXPECT_EQ(TakeTrace(), "A.update B.disable C.update ");
    EXPECT_TRUE(TakeError("A (Probe): followed an empty reference"));
}

Routine Inner() {
    co_await NextFrame{};
    trace += "inner ";
}

Routine Outer() {
    trace += "first ";
    co_await Inner();
    co_await Seconds{1};
    trace += "last ";
}

TEST_F(SceneTest, RoutinesNestWaitAndStop) {
    const Ref<Component> host = Add<Component>();
    const RoutineHandle handle = host->StartRoutine(Outer());
    // A routine runs at once up to its first wait, without needing a step.
    EXPECT_EQ(TakeTrace(), "first ");
    // Inner finishes in step 1 and only then does the one-second wait begin, so it is still
    // running after step 60 and ends in step 61.
    Step(60);
    EXPECT_EQ(TakeTrace(), "inner ");
    Step();
    EXPECT_EQ(TakeTrace(), "last ");
    EXPECT_FALSE(handle.IsRunning());

    // The part before the first wait has already run when Stop is called, hence a single "first ".
    host->StartRoutine(Outer()).Stop();
    Wait(2);
    EXPECT_EQ(TakeTrace(), "first ");
}

TEST_F(SceneTest, HidingStopsRoutinesButOnlyDestructionDropsCallbacks) {
    const Ref<Component> hidden = Add<Component>();
    const Ref<Component> doomed = Add<Component>();
    Event<> event;
    for (const auto& [host, name] : {std::pair{hidden, "hidden "}, {doomed, "doomed "}}) {
        host->StartRoutine(Inner());
        host->CallLater("note", 0.5f, [text = name] { trace += text; });
        event.Add(host, [text = name] { trace += text; });
    }
    hidden->SetActive(false);
    // Destruction takes effect at the end of the next step, so the doomed routine still resumes
    // once and writes the only "inner ". Its delayed call and its listener are dropped, while the
    // hidden host keeps both.
    doomed->node().Destroy();
    Wait(1);
    event();
    EXPECT_EQ(TakeTrace(), "inner hidden hidden ");
}

TEST_F(SceneTest, DelayedCallsStackRepeatAndCancelByName) {
    const Ref<Component> host = Add<Component>();
    // A second call under the same name is added to the first and does not replace it.
    for (int i = 0; i < 2; ++i) host->CallLater("twice", 0.1f, [] { trace += "twice "; });
    host->CallLater("never", 0.1f, [] { trace += "never "; });
    // Ticks fall at 0.2 and 0.7 seconds; the one due at 1.2 is cancelled after the first second.
    host->CallRepeating("tick", 0.2f, 0.5f, [] { trace += "tick "; });
    host->CancelCalls("never");
    Wait(1);
    host->CancelAllCalls();
    Wait(1);
    EXPECT_EQ(TakeTrace(), "twice twice tick tick ");
}

TEST_F(SceneTest, ListenersMayChangeTheEventThatCallsThem) {
    const Ref<Component> first = Add<Component>();
    const Ref<Component> second = Add<Component>();
    Event<> event;
    // The first call runs only this listener: Clear also drops the one still waiting its turn, and
    // a listener added during a call waits for the next. The lambda uses its captures after Clear,
    // so the event must keep it alive until it returns.
    event.Add(first, [&] {
        event.Clear();
        event.Add(first, [] { trace += "new "; });
    });
    event.Add(second, [] { trace += "removed "; });
    event();
    event();
    EXPECT_EQ(TakeTrace(), "new ");
}

TEST_F(SceneTest, CopiesPointIntoThemselves) {
    WriteAsset("templates/other.json", "{}");
    WriteAsset("templates/pair.json", R"({"Probe": {"number": 7, "target": "Part", "others": "*"},
        "children": [{"name": "Part", "Probe": {"target": "@other"}}]})");
    // "Part" and "*" lead to nodes inside the template, so in the copy they must lead to the
    // copy's own nodes. "@other" names another template and stays pointed at it.
    const Ref<Probe> copy = Instantiate(Scenes::Template("pair")->GetComponent<Probe>());
    EXPECT_EQ(copy->number, 7);
    EXPECT_EQ(copy->target, copy->node().Child(0));
    EXPECT_EQ(copy->others.at(0)->target, Scenes::Template("other"));
    EXPECT_FALSE(copy->target->IsTemplate());
    EXPECT_TRUE(Scenes::Template("pair")->IsTemplate());
}

TEST_F(SceneTest, TemplatesEmbedOverrideAndRepeat) {
    WriteAsset(
        "templates/cell.json",
        R"({"Probe": {"number": 1, "tint": "gold", "target": "Label"}, "children": [{"name": "Label"}]})");
    LoadSceneText(
        R"([{"name": "Cell{i}", "template": "cell", "each": [{"x": 5}, {"x": 6}], "Probe": {"number": "{n}"},
        "set": {"Label": {"position": ["{x}", 0]}}}])");
    // {i} counts from 0 and {n} from 1, so the second cell is Cell1 with number 2. The tint it
    // does not override comes from the template, and "Label" is looked up inside its own cell.
    const Ref<Probe> second = ProbeAt("Cell1");
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(second->tint, Color::FromHex("fed628"));
    EXPECT_EQ(second->target->Path(), "Cell1/Label");
    EXPECT_EQ(second->target->Position().x, 6);
}

TEST_F(SceneTest, BadDataNamesTheFileAndTheNode) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Nonsense": {})", "unknown component"},
        {R"("Probe": {"numbr": 1})", "Probe: unknown field"},
        {R"("Probe": {"number": "x"})", "Probe: number: expected a whole number"},
        {R"("Probe": {"target": "Nowhere"})", "Probe: target: there is no node"},
        {R"("Needy": {})", "Needy: required field"},
        {R"("Needy": {"target": "."})", "Needy: target: \".\" has no component"},
        {R"("template": "absent")", "templates/absent.json"},
    };
    // Each body is spliced into a node called Bad, and the error must give the file, then the
    // node, then the component and field where there is one. "." is the node itself, which has no
    // Probe.
    for (const auto& [body, message] : cases) {
        LoadSceneText(std::string(R"([{"name": "Bad", )") + body + "}]");
        EXPECT_TRUE(TakeError(std::string("scenes/Inline.json: Bad: ") + message)) << body;
    }
}

TEST_F(SceneTest, BackgroundLoadHoldsUntilAllowedAndSparesKeptNodes) {
    WriteAsset("scenes/Next.json", R"([{"name": "New"}])");
    const Ref<Node> kept = Node::Create("Kept");
    const Ref<Node> lost = Node::Create("Lost");
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadInBackground("Next");
    // Loading may finish but must not swap scenes: progress stops at kReady and the old nodes live
    // on until this is set again.
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(lost);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && kept && !lost && Scenes::FindNode("New"));
}

TEST_F(SceneTest, AnchorsFollowTheParentAndReparentingKeepsThePlace) {
    LoadSceneText(R"([{"name": "Box", "size": [200, 100], "scale": 2, "children": [
        {"name": "Corner", "anchor": "top-right", "position": [-10, -10]}, {"name": "Inner", "margin": [10, 0, 30, 0]}]}])");
    const Ref<Node> corner = Scenes::FindNode("Box/Corner");
    Scenes::FindNode("Box")->SetSize({400, 100});
    // Half of the new size is (200, 50); less 10 on each axis that is (190, 40), and the box's
    // scale of 2 makes it (380, 80).
    EXPECT_EQ(corner->Position(), Vec3(380, 80, 0));
    // The left margin of 10 gives -200 + 10 = -190, doubled to -380; the bottom has no margin, so
    // -50 becomes -100.
    EXPECT_EQ(Scenes::FindNode("Box/Inner")->WorldRect().min, Vec2(-380, -100));
    corner->SetParent(nullptr);
    EXPECT_EQ(corner->Position(), Vec3(380, 80, 0));
    // Without its parent the node takes over the scale of 2, so it keeps its size as well as its
    // place.
    EXPECT_EQ(corner->LocalScale().x, 2);
}

bool gateOpen = false;

Routine Gated() {
    co_await Until([] { return gateOpen; });
    trace += "through ";
    co_await UnscaledSeconds{1};
    trace += "unscaled ";
    co_await Seconds{1};
    trace += "scaled ";
}

TEST_F(SceneTest, RoutinesWaitForATestAndForEitherClock) {
    Add<Component>()->StartRoutine(Gated());
    Step(3);
    gateOpen = true;
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_EQ(TakeTrace(), "through ");
    // At half speed the unscaled second ends after 1 second of waiting, but the scaled one takes 2
    // more and ends near 3. The waits add up to 1.1, 2.6 and 3.2, and the scaled clock falls
    // behind by half of 3.2, which is 1.6.
    Time::SetScale(0.5f);
    Wait(1.1f);
    EXPECT_EQ(TakeTrace(), "unscaled ");
    Wait(1.5f);
    EXPECT_EQ(TakeTrace(), "");
    Wait(0.6f);
    EXPECT_EQ(TakeTrace(), "scaled ");
    EXPECT_NEAR(Time::UnscaledNow() - Time::Now(), 1.6, 0.05);
}

TEST(RandomTest, WholeNumbersLeaveOutTheTopAndASeedReplays) {
    Random::Seed(3);
    std::set<int> seen;
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        seen.insert(Random::Range(2, 5));
        lowest = std::min(lowest, Random::Value());
        highest = std::max(highest, Random::Value());
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);

    Random::Seed(3);
    const int first = Random::Range(0, 1000000);
    Random::Seed(3);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST(NumberTextTest, PrintsSevenDigitsAtMost) {
    // As a float the product lies slightly above 15, and rounding to seven digits hides that.
    EXPECT_EQ(NumberText(0.15f * 100), "15");
    EXPECT_EQ(NumberText(12.5f), "12.5");
    EXPECT_EQ(NumberText(25'000'000), "25000000");
}

}  // namespace
}  // namespace cog
