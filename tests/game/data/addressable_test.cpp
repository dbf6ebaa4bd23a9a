/*
 * Drives asset fetches frame by frame and checks what the futures they return hold. The fixture
 * writes two files and empties the package's cache, so each test starts with nothing fetched; a
 * test then asks for a file, lets frames pass with Step and looks at the future without waiting on
 * it. Progress lands in the fixture's percents through the callback that Record builds, and log
 * counts tell a real download from a cached answer.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "core/core_game.h"
#include "game/data/assets/addressable_init.h"
#include "support/engine_test.h"

namespace cog {
namespace {

struct Tuning {
    void Describe(Fields& fields) { fields("speed", speed); }
    float speed = 0;
};

class AddressableTest : public EngineTest {
protected:
    AddressableTest() {
        AssetPackage::ClearDependencyCache();
        Add<CoreGame>();
        WriteAsset("blobs/big.txt", std::string(kBigBytes, 'x'));
        WriteAsset("blobs/tuning.json", R"({"speed": 2.5})");
    }

    // A wait of zero seconds only polls, so an unfinished fetch gives false and does not block the
    // frames that would finish it.
    template <class T>
    static bool IsReady(const std::shared_future<T>& task) {
        return task.wait_for(std::chrono::seconds{}) == std::future_status::ready;
    }

    // The callback holds this fixture and its owner object, so it must not run after the test has
    // ended.
    AddressableInit::Progress Record() {
        return {&owner, [this](std::int64_t, std::int64_t total, int percent) {
                    EXPECT_EQ(total, kBigBytes);
                    percents.push_back(percent);
                }};
    }

    static constexpr int kBigBytes = 40'000;
    Object owner;
    std::vector<int> percents;
};

TEST_F(AddressableTest, AFetchReportsItsProgressEachFrameAndIsThenOnTheDevice) {
    const auto first = AddressableInit::PreLoadAsset("blobs/big.txt", Record());
    EXPECT_EQ(LogCount("Downloading: blobs/big.txt 40000 bytes"), 1);
    Step(5);
    ASSERT_TRUE(IsReady(first));
    ASSERT_TRUE(first.get());
    EXPECT_EQ(first.get()->Status(), AsyncOperationStatus::Succeeded);
    // Percentages are cut to whole numbers and the last report is 81: completion shows in the
    // future, not as a report of 100.
    EXPECT_THAT(percents, testing::ElementsAre(0, 40, 81));

    const auto again = AddressableInit::PreLoadAsset("blobs/big.txt", Record());
    EXPECT_TRUE(IsReady(again));
    EXPECT_EQ(LogCount("Already had blobs/big.txt"), 1);
    const auto text = AddressableInit::LoadAssetAsync<std::string>("blobs/big.txt");
    ASSERT_TRUE(IsReady(text));
    EXPECT_EQ(text.get()->size(), static_cast<std::size_t>(kBigBytes));
    // Neither the second preload nor the typed load fetched again, and the second callback added
    // no percentage.
    EXPECT_EQ(LogCount("Downloading:"), 1);
    EXPECT_EQ(percents.size(), 3u);
}

TEST_F(AddressableTest, ALoadFetchesFirstAndAFailureAnswersNothing) {
    const auto tuning = AddressableInit::LoadAssetAsync<Tuning>("blobs/tuning.json");
    EXPECT_FALSE(IsReady(tuning));
    Step(2);
    ASSERT_TRUE(IsReady(tuning) && tuning.get());
    EXPECT_EQ(tuning.get()->speed, 2.5f);

    const auto missing = AddressableInit::LoadAssetAsync<std::string>("blobs/none.txt");
    const auto preload = AddressableInit::PreLoadAsset("blobs/none.txt");
    // A missing file is answered at once, without a Step, by a ready future that holds null.
    ASSERT_TRUE(IsReady(missing) && IsReady(preload));
    EXPECT_FALSE(missing.get() || preload.get());
    EXPECT_TRUE(TakeError("blobs/none.txt"));

    // The bytes arrive, but a run of x is not JSON, so the future becomes ready and holds nothing.
    const auto wrong = AddressableInit::LoadAssetAsync<Tuning>("blobs/big.txt");
    Step(5);
    ASSERT_TRUE(IsReady(wrong));
    EXPECT_FALSE(wrong.get());
    EXPECT_TRUE(TakeError(""));
}

}  // namespace
}  // namespace cog
