/*
 * Checks the shared helpers for texts, weighted picks, turning, cloning, JSON tables and sound.
 * The text, pick and table tests pass plain values to static functions and compare what comes
 * back, while the others work on nodes. The sound test also needs a player in the scene and some
 * time to pass, since sources are reused only after their sounds have ended.
 */
#include <gmock/gmock.h>

#include "core/ez.h"
#include "core/ez_nodes.h"
#include "core/id_component.h"
#include "core/json_helper.h"
#include "core/manager_audio.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace cog {
namespace {

struct Row {
    void Describe(Fields& fields) { fields("id", id)("rate", rate); }
    int id = 0;
    float rate = 0;
};

using HelpersTest = EngineTest;

TEST_F(HelpersTest, Texts) {
    // 10,000 is still written out where 12,345 is shortened. 3725 s is 62 min 5 s, or 1 h 2 min 5
    // s with hours, and 90,061 s is a day, an hour, a minute and a second. Shortening counts
    // characters, not bytes: "Zoë" takes 4 bytes in UTF-8 yet fits a limit of 3, and the space at
    // the cut is dropped before the dots.
    const std::pair<std::string, const char*> cases[] = {
        {Ez::ConvertMoney(1234, false, false), "1,234"},
        {Ez::ConvertMoney(10'000, true, false), "10,000"},
        {Ez::ConvertMoney(12'345, true, false), "12.3K"},
        {Ez::ConvertMoney(1'234'567, true, false), "1.2M"},
        {Ez::ConvertMoney(-2500, false, true), "-2,500"},
        {Ez::ConvertMoney(0, false, true), "+0"},
        {Ez::ConvertTime(3725, false, false), "62:05"},
        {Ez::ConvertTime(3725, true, false), "01:02:05"},
        {Ez::ConvertTime(90'061, false, true), "1D 01:01:01"},
        {Ez::ConvertTime(-5, false, false), "00:00"},
        {Ez::ToString(5, 3), "005"},
        {Ez::StringShorten("Zoë Smith", 4), "Zoë..."},
        {Ez::StringShorten("Zoë", 3), "Zoë"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Reading a text back loses the sign, and a shortened amount gives no value at all.
    EXPECT_EQ(Ez::GetMoneyValue("-2,500"), 2500);
    EXPECT_EQ(Ez::GetMoneyValue("12.3K"), std::nullopt);
}

TEST_F(HelpersTest, WeightedPicksSkipZeroWeights) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Ez::GetRandomWithRatio({0, 1, 0}), 1);
    // With no weight to go by, the pick falls back to index 0.
    EXPECT_EQ(Ez::GetRandomWithRatio({0, 0}), 0);
    std::vector<float> weights{2, 0, 1.5f};
    // The result fits each pick taking 1 off its weight: 2 allows two picks, and so does 1.5, by
    // way of 0.5.
    EXPECT_THAT(Ez::GetRandomListFair(weights, 4), testing::UnorderedElementsAre(0, 0, 2, 2));
}

TEST_F(HelpersTest, TurningIsLimitedByTheRate) {
    const Ref<Node> me = Node::Create("Me");
    Ez::RotateToY(*me, {1, 0, 0}, 0, 60);
    EXPECT_NEAR(me->Euler().y, 60, 0.01);
    // The goal lies at 90 degrees and a call turns by 60 at most, so the second one covers the
    // remaining 30 without overshooting.
    Ez::RotateToY(*me, {1, 0, 0}, 0, 60);
    EXPECT_NEAR(me->Euler().y, 90, 0.01);
}

TEST_F(HelpersTest, ClonesReuseHiddenElementsOfTheRightId) {
    std::vector<Ref<IdComponent>> list{Add<IdComponent>(), Add<IdComponent>()};
    list[1]->ID = 7;
    list[0]->SetActive(false);
    // The element with 7 is active and the hidden one was not given 7, so neither can be reused
    // and the list grows to 3. GetClone below ignores the ID and takes the hidden one.
    const Ref<IdComponent> copy = Ez::GetCloneByID(list, 7);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(copy->ID, 7);
    EXPECT_EQ(Ez::GetClone(list), list[0]);
}

TEST_F(HelpersTest, TablesRoundTripAndFailuresNameTheRow) {
    for (const char* text : {R"([{"id":1,"rate":0.15}])", "[]"}) {
        // The output must match the input to the letter, so 0.15 may not come back with the extra
        // digits of a float widened to double.
        EXPECT_EQ(brask::JsonHelper::ListToJson(brask::JsonHelper::GetJsonList<Row>(text).value()), text);
        EXPECT_EQ(brask::JsonHelper::ArrayToJson(brask::JsonHelper::GetJsonArray<Row>(text).value()), text);
    }
    // Empty text is an error, unlike the valid empty table "[]" above, and so is a text where the
    // number of a row belongs.
    for (const char* bad : {"", R"([{"id":"x"}])"}) {
        EXPECT_FALSE(brask::JsonHelper::GetJsonList<Row>(bad));
        EXPECT_TRUE(TakeError("Row"));
    }
}

TEST_F(HelpersTest, SoundsArePooledLimitedAndFollowTheSettings) {
    ManagerAudio::TurnOffMusicDelay(1);  // No player yet.
    ManagerAudio::musicOn = ManagerAudio::soundOn = false;
    Instantiate(Scenes::Template("core/sound_player"));
    Step();
    const AudioSource& music = *ManagerAudio::Instance->listMusic.at(0);
    // With the setting off the music runs on at volume 0 instead of stopping.
    EXPECT_TRUE(music.IsPlaying() && music.Volume() == 0);

    const auto& sounds = ManagerAudio::Instance->listSound;
    // The limit of 2 holds back the third request, so only two sources are made.
    for (int i = 0; i < 3; ++i) ManagerAudio::PlaySound(ManagerAudio::Data().Merge, false, 2);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1]->Volume(), 0);

    // Lets both sounds end; the next one then takes a source from the pool, and that source must
    // lose the volume of 0 it had before.
    Wait(5);
    ManagerAudio::musicOn = ManagerAudio::soundOn = true;
    ManagerAudio::PlaySound(ManagerAudio::Data().Pick, false, -1, 0.3f);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]->Volume(), 1);
}

}  // namespace
}  // namespace cog
