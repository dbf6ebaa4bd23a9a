/*
 * Drives scene loading and unloading frame by frame, then checks the frame counters, the progress
 * bar and the text tools. The fixture writes a small scene asset and offers callbacks that record
 * progress values and count completions. The tests compare these records with what the scene holds
 * at that moment, since completion and activation can happen at different times.
 */
#include "utilities/common/scene_loader.h"

#include "support/engine_test.h"

namespace cog {
namespace {

class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest() { WriteAsset("scenes/Next.json", R"([{"name": "New"}])"); }

    Callback<float> Progress() {
        return {&owner, [this](float value) { progress.push_back(value); }};
    }
    Callback<> Completed() {
        return {&owner, [this] { ++completed; }};
    }

    Object owner;
    std::vector<float> progress;
    int completed = 0;
};

TEST_F(SceneLoaderTest, ALoadedSceneAddedAgainCompletesAtOnceAndAnUnloadedOneUnloadsAtOnce) {
    LoadSceneText("[]");
    // The scene is already there, so no load begins: null is returned, and progress 1 and the
    // completion are reported within the call. Unloading a scene that is not loaded behaves the
    // same way.
    EXPECT_EQ(SceneLoader::LoadScene("Inline", true, true, Progress(), Completed(), 0), nullptr);
    EXPECT_EQ(SceneLoader::UnloadScene("Next", Progress(), Completed()), nullptr);
    EXPECT_EQ(progress, (std::vector<float>{1, 1}));
    EXPECT_EQ(completed, 2);
}

TEST_F(SceneLoaderTest, WithoutALeastTimeTheProgressFollowsTheLoadAndTheSceneActivates) {
    const auto load = SceneLoader::LoadScene("Next", false, true, Progress(), Completed(), 0);
    ASSERT_TRUE(load);
    ASSERT_TRUE(driver->WaitUntil([&] { return Scenes::FindNode("New") != nullptr; }, 2));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
    // Progress may repeat a value but must never go back between 0 and 1.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
}

TEST_F(SceneLoaderTest, ALeastTimeHoldsTheCompletionAndTheHeldSceneWaitsForItsCaller) {
    // The third argument keeps the loaded scene from activating, and the last sets a least time of
    // one second.
    const auto load = SceneLoader::LoadScene("Next", true, false, Progress(), Completed(), 1);
    Wait(0.5f);
    EXPECT_EQ(completed, 0);
    // 0.5 and 0.6 seconds add up to 1.1, just past the least time.
    Wait(0.6f);
    EXPECT_EQ(completed, 1);
    // At least one value below zero is reported on the way, so a listener cannot count on the
    // range from 0 to 1.
    EXPECT_LT(*std::ranges::min_element(progress), 0);
    EXPECT_EQ(progress.back(), 1);
    // Completion has been reported, yet the scene stays out for as long as the caller does not
    // allow activation.
    Step(3);
    EXPECT_FALSE(Scenes::FindNode("New"));
    load->allowActivation = true;
    Step(2);
    EXPECT_TRUE(Scenes::FindNode("New"));
}

TEST_F(SceneLoaderTest, CountersMeasureWholeSecondsOfFrames) {
    FPSCounter counter;
    int updates = 0;
    // Sixty float steps of 1/60 may fall a hair short of the second, so the count may close on the next.
    for (int i = 0; i < 61; ++i) {
        counter.Update(1.f / 60);
        // The flag is set only on the update that closes a second, so the sum counts finished
        // measurements.
        updates += counter.updated;
    }
    EXPECT_EQ(counter.fps, 60);
    EXPECT_EQ(updates, 1);
    std::vector<int> result;
    Benchmark::Instance().StartBenchmark(3,
                                         {&owner,
                                          [&](int fps, int low, int high) {
                                              result = {fps, low, high};
                                          }},
                                         0);
    // A little more than the three seconds measured, to leave room for the closing frame.
    Wait(3.2f);
    EXPECT_EQ(result, (std::vector<int>{60, 60, 60}));
    // The benchmark switches itself off after it has reported.
    EXPECT_FALSE(Benchmark::Instance().IsEnabled());
}

TEST_F(SceneLoaderTest, TheProgressBarHoldsItsFillAndTheTextToolsCutAndJoin) {
    LoadSceneText(
        R"([{"name": "Bar", "SpriteRenderer": {}, "children": [{"name": "Fill", "SpriteRenderer": {}}]}])");
    CustomProgressBar bar;
    bar.sprProgressBar = Scenes::FindNode("Bar")->GetComponent<SpriteRenderer>();
    // Fill amounts are clamped: 1.5 becomes 1, and -1 becomes 0, which shows as the x scale of the
    // Fill child.
    bar.SetFillAmount(1.5f);
    EXPECT_EQ(bar.fillAmount(), 1);
    bar.SetFillAmount(-1);
    EXPECT_EQ(Scenes::FindNode("Bar/Fill")->LocalScale().x, 0);
    bar.SetActive(false);
    EXPECT_FALSE(Scenes::FindNode("Bar")->IsActive());
    EXPECT_EQ(MiscHelper::JoinString(", ", {"a", "", "b"}), "a, b");
    std::string number, text;
    // Both runs of 12 are cut from the text, while the number holds 12 once.
    MiscHelper::SeparateStringAndNum("lvl12x12", number, text);
    EXPECT_EQ(number, "12");
    EXPECT_EQ(text, "lvlx");
    MiscHelper::SeparateStringAndNum("no digits", number, text);
    EXPECT_EQ(number, "");
    EXPECT_EQ(text, "no digits");
    std::string word = "abc";
    MiscHelper::Reverse(word);
    EXPECT_EQ(word, "cba");
    const std::string report = MiscHelper::LogMemoryUsages(false);
    // Five line breaks make six lines; the report ends in a unit, not in a break.
    EXPECT_EQ(std::ranges::count(report, '\n'), 5);
    EXPECT_EQ(report.substr(report.size() - 2), "mb");
}

}  // namespace
}  // namespace cog
