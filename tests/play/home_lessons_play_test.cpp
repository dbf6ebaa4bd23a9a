// Each home lesson can pay for what it asks, for a player who won the chapters before it and kept their pay,
// and for one who spent every coin and gem elsewhere.
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "engine/storage/storage.h"
#include "game/data/data_build.h"
#include "game/flow/screens/tutorial.h"
#include "game/home/tutorial/tut_home.h"
#include "play/battle_play.h"

namespace cog {
namespace {

using Varn::SaveGame;
using Step = HomeTutorial::Step;

/// A player back at home after winning the chapters before `chapter`.
struct Arrival {
    const char* name;
    int step;
    int chapter;
    /// The key of the last win is the only one left; the others went on chests.
    int keys;
    /// Every battle's pay was kept, less what the earlier lessons asked; otherwise none.
    bool keptThePay;
};

/// What winning chapters 1 to `last` pays: each cleared wave's coins, and nothing that a chest or a
/// mission may add.
float PayOfWins(int last) {
    float coins = 0;
    for (int chapter = 1; chapter <= last; ++chapter)
        coins += static_cast<float>(DataBuild::Instance().GetTotalWaveByLevel(chapter) *
                                    GamePlayManager::kCoinsPerWave);
    return coins;
}

float UnitLessonPrice() { return DataBuild::Instance().listStatUpgradeAlly.at(0).price.at(1); }
float TalentLessonPrice() { return DataBuild::Instance().listStatUpgradeSkill.at(0).Cost; }

class HomeLessonPlay : public BattlePlay, public testing::WithParamInterface<Arrival> {
protected:
    HomeLessonPlay() {
        // The prices and the pay are the shipped tables'; the game loads them again at its start.
        DataBuild::Instance().Init();
        const Arrival& a = GetParam();
        Storage::Saves().SetText(
            "DataInGame", fmt::format(R"({{"tut": {}, "ChapterSelect": {}, "ChapterCurrent": {}, "tutHp": 2,
                                         "isShowRateUsFirstTime": true}})",
                                      a.step, a.chapter, a.chapter));
        Storage::Saves().SetText("DataGear", fmt::format(R"({{"numberKeySilver": {}}})", a.keys));
        Storage::Saves().SetText("DataCurrency", fmt::format(R"({{"gem": 0, "coin": {}}})", Coins()));
    }

    static float Coins() {
        const Arrival& a = GetParam();
        if (!a.keptThePay) return 0;
        const float paid = PayOfWins(a.chapter - 1);
        return a.step == Step::kTalent ? paid - UnitLessonPrice() : paid;
    }

    /// Answers what the home screen asks first, until the lesson's prompt points at its target.
    void AwaitPrompt(std::string_view prompt) {
        SCOPED_TRACE(prompt);
        ASSERT_TRUE(driver->WaitUntil(
            [&] {
                if (Driver::CanPress("Agree")) driver->Press("Agree");
                if (Driver::CanPress("Interstitial/Close")) driver->Press("Interstitial/Close");
                return Scenes::CurrentName() == LoadScene::kHome && !LoadScene::ins->IsBlocking() &&
                       Driver::Shows(prompt) && TutHome::ins && TutHome::ins->Lifted();
            },
            kToBattle));
    }

    /// Taps where the hand points, which must be on the lifted target.
    void TapPointed(std::string_view prompt) {
        AwaitPrompt(prompt);
        const Vec2 pointed(TutHome::ins->hand->node().Position());
        ASSERT_TRUE(TutHome::ins->Lifted()->WorldRect().Contains(pointed)) << "the hand is off its target";
        driver->Tap(Driver::ScreenPoint(pointed));
        Wait(0.6f);
    }
};

TEST_P(HomeLessonPlay, PaysForWhatItAsks) {
    const Arrival& a = GetParam();
    const float coins = Coins();
    switch (a.step) {
        case Step::kEnterShop:
            // The chest opens by itself when the home screen comes.
            ASSERT_TRUE(driver->WaitUntil(
                [this] {
                    if (Driver::CanPress("Agree")) driver->Press("Agree");
                    return Driver::CanPress("Open");
                },
                kToBattle));
            EXPECT_EQ(SaveGame::dataInGame.tut, Step::kCloseChest);
            EXPECT_EQ(SaveGame::dataGearGroup.numberKeySilver, a.keys - 1);
            return;
        case Step::kUnit:
            if (a.keptThePay) {
                EXPECT_GE(coins, UnitLessonPrice()) << "the battles before the lesson pay too little";
            }
            TapPointed("Go To Unit");
            TapPointed("Tap to upgrade unit");
            EXPECT_EQ(SaveGame::dataInGame.tut, Step::kTalent);
            EXPECT_EQ(SaveGame::dataCharacterGroup.listLevelUnit.at(0), 2);
            EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin(), std::max(coins - UnitLessonPrice(), 0.f));
            return;
        case Step::kTalent:
            if (a.keptThePay) {
                EXPECT_GE(coins, TalentLessonPrice()) << "the battles before the lesson pay too little";
            }
            TapPointed("Go To Talent");
            TapPointed("Tap to upgrade");
            EXPECT_EQ(SaveGame::dataInGame.tut, Step::kDone);
            EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin(), std::max(coins - TalentLessonPrice(), 0.f));
            return;
        default: FAIL() << "no lesson at step " << a.step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, HomeLessonPlay,
    testing::Values(Arrival{"Chest", Step::kEnterShop, HomeTutorial::kShopChapter, 1, false},
                    Arrival{"UnitOnItsPay", Step::kUnit, HomeTutorial::kUnitChapter, 0, true},
                    Arrival{"UnitWithNothing", Step::kUnit, HomeTutorial::kUnitChapter, 0, false},
                    Arrival{"TalentOnItsPay", Step::kTalent, HomeTutorial::kTalentChapter, 0, true},
                    Arrival{"TalentWithNothing", Step::kTalent, HomeTutorial::kTalentChapter, 0, false}),
    [](const testing::TestParamInfo<Arrival>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cog
