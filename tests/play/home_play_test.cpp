/*
 * Plays the home screen through its buttons and then checks the saved groups that the presses
 * changed. ReachHome stores a progress record before the first step, takes the game past the
 * splash and waits until the loading screen lets presses through. Two of the tests go on into a
 * battle, so they also cover what the home screen hands over or pays out on the way.
 */
#include "engine/storage/storage.h"
#include "game/data/data_build.h"
#include "game/data/ids.h"
#include "game/home/ui_home.h"
#include "play/battle_play.h"
#include "sdk/stand_in.h"

namespace cog {
namespace {

using Varn::SaveGame;

/// A returning player at home, with two chests of the highest stage ready.
class HomePlay : public BattlePlay {
protected:
    // The chapter must be at least 1, because back() needs a last entry. The record goes into
    // storage before the first Step, so that the game starts with it.
    void ReachHome(int chapter) {
        DataInGame progress;
        progress.ChapterCurrent = chapter;
        progress.listStateRewardLevel.resize(chapter);
        // Only the last chapter gets flags: 1 is a chest ready to open, and the payout turns it
        // into 2, so {1, 1, 0} ends as {2, 2, 0}.
        progress.listStateRewardLevel.back().listIsReward = {1, 1, 0};
        Storage::Saves().Set("DataInGame", progress);
        Step();
        if (Driver::CanPress("Agree")) driver->Press("Agree");
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::CurrentName() == LoadScene::kHome; }, kToBattle));
        // The scene's name changes before the loading screen lets go, so the name alone does not
        // mean that buttons can be pressed.
        ASSERT_TRUE(driver->WaitUntil([] { return !LoadScene::ins->IsBlocking(); }, 3));
        Wait(0.5f);
    }

    /// Of stage three's two chests only the first pays coins, as many as the tables give it.
    static void ExpectStageThreeChestsPaid() {
        const StatRewardLevel* first = DataBuild::Instance().GetStatRewardLevelByLevelAndIndex(3, 1);
        EXPECT_EQ(first->Reward.at(0), RewardId::kCoin);
        EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin(), first->Amount.at(0));
        EXPECT_EQ(SaveGame::dataCurrencyGroup.Gem(), 13);
        EXPECT_EQ(SaveGame::dataGearGroup.listNumberPrint, (std::vector<int>{0, 4, 0, 4}));
        // Stage 3 is entry 2 here, since the list counts from zero while the table lookup above
        // takes the stage number itself.
        EXPECT_EQ(SaveGame::dataInGame.listStateRewardLevel[2].listIsReward, (std::vector<int>{2, 2, 0}));
    }
};

TEST_F(HomePlay, PlayOpensTheBattleOfTheShownStage) {
    ReachHome(3);
    EXPECT_TRUE(Driver::Shows("STAGE 3"));
    driver->Press("Prev");
    EXPECT_TRUE(Driver::Shows("STAGE 2"));
    driver->Press("PLAY");
    ReachBattle();
    EXPECT_EQ(GamePlayManager::level, 2);
    // Browsing back changes the selected chapter only; the furthest chapter reached stays 3.
    EXPECT_EQ(SaveGame::dataInGame.ChapterSelect, 2);
    EXPECT_EQ(SaveGame::dataInGame.ChapterCurrent, 3);
}

TEST_F(HomePlay, ChestsOpenedRightBeforePlayArePaidOnceForGood) {
    ReachHome(3);
    driver->Press("Chest1");
    // No frame is stepped between the two presses, so the payout has to survive leaving the scene
    // at once.
    driver->Press("PLAY");
    ReachBattle();
    ExpectStageThreeChestsPaid();
    // The same totals after a restart show that the payout was saved and that the chests did not
    // pay a second time.
    Restart();
    Step();
    ExpectStageThreeChestsPaid();
}

TEST_F(HomePlay, AGiftIsPaidOnceForAWatchedAdAndNothingForAClosedOne) {
    ReachHome(3);
    Wait(3);
    driver->Press("Right/Gift");
    Wait(0.3f);
    StandIns::Scripts().rewarded = AdScript::Close;
    driver->Press("Gift1/Claim/Watch");
    Wait(3);
    // An ad closed early leaves the index at 0, so the same gift can be tried again below.
    EXPECT_EQ(SaveGame::dataGift.index, 0);
    StandIns::Scripts().rewarded = AdScript::Reward;
    driver->Press("Gift1/Claim/Watch");
    Wait(3);
    EXPECT_EQ(SaveGame::dataGift.index, 1);
    EXPECT_EQ(SaveGame::dataCurrencyGroup.Coin(), 50);
    EXPECT_TRUE(Driver::CanPress("Gift2/Claim/Watch"));
    EXPECT_FALSE(Driver::CanPress("Gift1/Claim/Watch"));
}

}  // namespace
}  // namespace cog
