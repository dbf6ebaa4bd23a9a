/*
 * Tests content downloads, the time from a web service and the automatic lowering of graphics,
 * with nothing beyond this machine. SlowStore hands out bytes when a test says so, and a loopback
 * server answers the time requests. A test starts a task, steps frames, then reads the results,
 * the callbacks made and the lines logged. The store, the time and the time scale are shared by
 * the process, so the tests reset them.
 */
#include <gmock/gmock.h>

#include "core/core_game.h"
#include "core/extras/manager_asset.h"
#include "core/extras/manager_graphic.h"
#include "core/extras/manager_time.h"
#include "engine/net/http.h"
#include "engine/net/loopback_server.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using testing::ElementsAre;

/// Content of known sizes, which arrives as far as the test lets it.
class SlowStore final : public AssetStore {
public:
    std::shared_ptr<StoreOperation> DownloadDependencies(std::string_view key) override { return Begin(key); }
    std::shared_ptr<StoreOperation> Load(std::string_view key) override {
        // Throws from the call itself, before there is an operation, so the loader has to cope
        // with more than an operation that fails.
        if (key == "throws") throw std::runtime_error("the store is gone");
        auto operation = Begin(key);
        // The asset is there from the start, even while `done` is false; whoever loads has to wait
        // for `done`.
        operation->asset = Node::Create("Loaded");
        return operation;
    }
    std::shared_ptr<StoreOperation> GetDownloadSize(std::string_view key) override {
        auto size = std::make_shared<StoreOperation>();
        size->done = true;
        // A size of zero means that nothing is left to fetch.
        size->size = key == "big" ? kBig : 0;
        return size;
    }

    /// The fetch under way gets `bytes` more, and ends once it has all.
    void Arrive(std::int64_t bytes) {
        // Call this only while "big" is being fetched: before the first operation `running` is
        // null, and other keys have a total of zero, which is the divisor below.
        running->downloadedBytes += bytes;
        running->percentComplete =
            static_cast<float>(running->downloadedBytes) / static_cast<float>(running->totalBytes);
        running->done = running->downloadedBytes >= running->totalBytes;
    }

    static constexpr std::int64_t kBig = 300;
    std::shared_ptr<StoreOperation> running;

private:
    std::shared_ptr<StoreOperation> Begin(std::string_view key) {
        auto operation = std::make_shared<StoreOperation>();
        operation->totalBytes = key == "big" ? kBig : 0;
        operation->done = key != "big";
        // Keeps the latest operation for Arrive, so beginning another one takes the earlier out of
        // its reach. Keys other than "big" are done at once.
        running = operation;
        return operation;
    }
};

class DownloadsTest : public EngineTest {
protected:
    DownloadsTest() {
        Add<CoreGame>();
        CoreGame::DEV = true;
    }
    // Takes the test's store out again, so that the next test does not start with it.
    ~DownloadsTest() override { ManagerAsset::Install(nullptr); }

    SlowStore& Store() {
        auto store = std::make_unique<SlowStore>();
        // The reference is taken before the pointer is moved away, and is good only while this
        // store stays installed.
        SlowStore& installed = *store;
        ManagerAsset::Install(std::move(store));
        return installed;
    }

    std::vector<int> percents;
    DownloadProgress Progress() {
        // The callback writes into the fixture, so a task that holds it must not report after the
        // test has ended.
        return [this](std::int64_t, std::int64_t total, int percent) {
            EXPECT_EQ(total, SlowStore::kBig);
            percents.push_back(percent);
        };
    }
};

TEST_F(DownloadsTest, AFetchReportsItsProgressEveryFrameAndNoLastCall) {
    SlowStore& store = Store();
    const AsyncTask<std::any> task = ManagerAsset::PreLoadAsset("big", Progress());
    EXPECT_EQ(LogCount("Downloading: big 300 bytes"), 1);
    for (int frame = 0; frame < 3; ++frame) {
        store.Arrive(100);
        Step();
    }
    Step();
    EXPECT_TRUE(task.IsDone());
    // 0 is reported before any bytes arrive, then 100 and 200 of 300 give 33 and 66, cut and not
    // rounded. The frame that sees all 300 ends the fetch, so no 100 comes.
    EXPECT_THAT(percents, ElementsAre(0, 33, 66));
}

TEST_F(DownloadsTest, ContentOnTheDeviceIsNotFetchedAgain) {
    Store();
    const AsyncTask<std::any> task = ManagerAsset::PreLoadAsset("small", Progress());
    Step(2);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(LogCount("Already had small"), 1);
    EXPECT_TRUE(percents.empty());
}

TEST_F(DownloadsTest, ALoadAnswersTheAssetOrNoneAfterAFailureThatIsLogged) {
    SlowStore& store = Store();
    const AsyncTask<Ref<Node>> big = ManagerAsset::LoadAssetAsync("big");
    // `running` is still the operation of "big" here. The load of "throws" fails before it could
    // replace it.
    store.Arrive(SlowStore::kBig);
    const AsyncTask<Ref<Node>> broken = ManagerAsset::LoadAssetAsync("throws");
    Step(2);
    ASSERT_TRUE(big.IsDone() && broken.IsDone());
    EXPECT_EQ(big.Result()->Name(), "Loaded");
    EXPECT_FALSE(broken.Result());
    // The caller gets an empty result, and the reason is found only in the log.
    EXPECT_TRUE(TakeError("the store is gone"));

    // With no store installed, names are looked up among the game's own templates; an unknown one
    // again gives an empty result and a logged error.
    ManagerAsset::Install(nullptr);
    const AsyncTask<Ref<Node>> shipped = ManagerAsset::LoadAssetAsync("loading_cover");
    const AsyncTask<Ref<Node>> missing = ManagerAsset::LoadAssetAsync("no_such_template");
    Step(2);
    ASSERT_TRUE(shipped.Result());
    EXPECT_TRUE(shipped.Result()->IsTemplate());
    EXPECT_FALSE(missing.Result());
    EXPECT_TRUE(TakeError("no_such_template"));
}

class WebTimeTest : public DownloadsTest {
protected:
    WebTimeTest() {
        // The status is read when a request comes in, so a test can change it after the server has
        // started.
        server.Answer("/time", [this](const httplib::Request& request, httplib::Response& response) {
            query = request.get_param_value("tz");
            response.status = status;
            response.set_content(R"({"dateTime": "2025-06-01T12:30:00"})", "application/json");
        });
        server.Start();
        ManagerTime::SetUrl(server.Url("/time"));
        // The time is kept for the process, and an earlier test in it may have fetched one.
        ManagerTime::currentTime = DateTime{};
    }

    /// The fetch starts in the pump's next step; the answer is read in the frame after it arrived.
    void Fetch() {
        Step();
        // Waiting before the first step would find no request under way, and the answer would
        // still be unread without the second.
        Http::WaitAll();
        Step();
    }

    LoopbackServer server;
    std::string query;
    int status = 200;
    int answers = 0;
};

TEST_F(WebTimeTest, TheServiceGivesTheTimeAndAFetchAskedFromTheCallbackReportsToo) {
    std::vector<DateTime> times;
    const Ref<Node> owner = Node::Create("Owner");
    ManagerTime::GetTime({owner,
                          [&](DateTime time) {
                              times.push_back(time);
                              ++answers;
                              // Only the first answer asks again, otherwise the requests would
                              // never end. The new request is made while the first is still being
                              // reported, so clearing the callbacks after that call would lose it.
                              if (times.size() == 1)
                                  ManagerTime::GetTime({owner,
                                                        [&](DateTime again) {
                                                            times.push_back(again);
                                                            ++answers;
                                                        }},
                                                       nullptr);
                          }},
                         nullptr);
    Fetch();
    // The request made inside the callback needs a round of its own.
    Fetch();
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(query, "Iceland");
    EXPECT_EQ(times[1], *DateTime::From(2025, 6, 1, 12, 30));
    EXPECT_EQ(ManagerTime::currentTime, times[1]);
    EXPECT_EQ(LogCount("Time: 2025-06-01T12:30:00"), 2);
    EXPECT_FALSE(ManagerTime::onDone);
}

TEST_F(WebTimeTest, AFailedFetchCallsOnlyTheFailure) {
    // The body still holds a valid time, so the status alone has to make the fetch fail and leave
    // the current time as it was.
    status = 500;
    int done = 0;
    ManagerTime::GetTime({Owner::Process(), [&](DateTime) { ++done; }},
                         {Owner::Process(), [&] { ++answers; }});
    Fetch();
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(ManagerTime::currentTime, DateTime{});
    EXPECT_FALSE(ManagerTime::onDone) << "cleared after every fetch";

    ManagerTime::SetUrl("");
    ManagerTime::GetTime(nullptr, {Owner::Process(), [&] { ++answers; }});
    Fetch();
    EXPECT_EQ(answers, 2) << "no address fails without connecting";
}

TEST_F(DownloadsTest, ASlowGameLosesQualityThenPostProcessingThenShadowsOneCycleEach) {
    // 60 frames in 2.5 s are 24 frames a second, and the limit itself counts as too slow.
    EXPECT_FALSE(ManagerGraphic::IsFastEnough(2.5f)) << "60 frames in exactly 2.5 s are lowered";
    EXPECT_TRUE(ManagerGraphic::IsFastEnough(2.49f));

    const Ref<Node> light = Node::Create("Sun");
    // Neither node is handed to the graphics manager; the tags are what it can find them by.
    light->SetTag(ManagerGraphic::kLightTag);
    light->AddComponent<SceneLight>();
    const Ref<Node> effects = Node::Create("Effects");
    effects->SetTag(ManagerGraphic::kPostProcessingTag);
    // Above the limit of 2.5 s, so every measurement calls for the next reduction.
    Time::SetScale(3);  // 60 frames take 3 s
    ManagerGraphic::Init();
    ASSERT_TRUE(driver->WaitUntil([this] { return LogCount("Done Auto Graphic") == 1; }, 30));
    // The scale is static, so it is set back before anything else is timed.
    Time::SetScale(1);

    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // One step down per cycle, from the highest level to 0, logs as many changes as the highest
    // level's number.
    EXPECT_EQ(LogCount("Change Quality To: "), QualitySettings::kHighest);
    EXPECT_FALSE(effects->IsActive());
    EXPECT_EQ(light->GetComponent<SceneLight>()->shadows, LightShadows::None);
    EXPECT_EQ(LogCount("Disable Postprocessing"), 1);
    EXPECT_EQ(LogCount("Disable Shadow"), 1);
    // After the cycles that lower the quality, one turns off post-processing, one the shadows, and
    // a last one finds nothing left to lower: three more measurements.
    EXPECT_EQ(LogCount("FPS: "), QualitySettings::kHighest + 3);

    ManagerGraphic::Init();
    Wait(3);
    // A second run would have measured again during the 3 s wait and raised this count.
    EXPECT_EQ(LogCount("FPS: "), QualitySettings::kHighest + 3) << "once a process";
}

}  // namespace
}  // namespace cog
