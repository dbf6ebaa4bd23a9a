/*
 * Covers the home screen outside its larger popups: currency counters, reward flights, daily
 * offers, stage chests, tab switching, Play, and the prompts shown on entry. Most tests prepare
 * the static profile data, call Enter to save the progress and load the scene, then press or drag
 * and look at both profile and screen. Claiming a chest marks it at once but pays when the first
 * icon lands; until then the payment is held as a pending grant. LeavingTest interrupts that gap
 * in three ways and expects exactly one payment. Because the profile is shared, loops either
 * overwrite their data in each case or compare differences.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/ids.h"
#include "game/home/home_fixture.h"
#include "game/home/home_manager.h"
#include "game/home/pool_home.h"
#include "game/home/reward_grants.h"
#include "game/home/reward_records.h"
#include "utilities/ui/just_button.h"

namespace cog {
namespace {

using Varn::SaveGame;

// Index in listNumberPrint that RewardId::kLastBlueprint pays into, the last of four.
constexpr int kBodyBlueprints = 3;

/// The coins that stage three's first chest holds, as the tables set them.
int StageThreeFirstChestCoins() {
    // Stage and chest both count from 1 in this lookup, unlike the profile's flag lists, which
    // count from 0.
    const StatRewardLevel* chest = DataBuild::Instance().GetStatRewardLevelByLevelAndIndex(3, 1);
    // An ASSERT would not compile here, as it returns without a value from a function that returns
    // int.
    EXPECT_EQ(chest->Reward.at(0), RewardId::kCoin);
    return chest->Amount.at(0);
}

TEST_F(HomeTest, TheCountersClimbInWholeNumbersToTheSavedValues) {
    Currency().SetGem(350);
    Currency().SetCoin(12.5f);
    // Loaded directly, since Enter would wait 0.7 seconds and the climb would be over before the
    // first look.
    LoadScene(cog::LoadScene::kHome);
    const Text& gems = *UIHome::ins->txtGem;
    EXPECT_EQ(gems.GetText(), "0");
    Wait(0.25f);
    // A quarter of a second in, the count should be near the middle of 0 to 350. Converting to int
    // and back must give the same text, so a fraction such as 175.5 would fail.
    const int halfway = std::stoi(gems.GetText());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 250);
    EXPECT_EQ(std::to_string(halfway), gems.GetText());
    Wait(0.3f);
    EXPECT_EQ(gems.GetText(), "350");
    EXPECT_EQ(UIHome::ins->txtChip->GetText(), "12.5");

    // The second change comes 0.1 seconds after the first, and the counter must end at the later
    // value whatever the first count was doing.
    Currency().SetGem(10);
    Wait(0.1f);
    Currency().SetGem(20);
    Wait(0.6f);
    EXPECT_EQ(gems.GetText(), "20");
}

TEST_F(HomeTest, ARewardIsPaidOnceWhenItsFirstIconLands) {
    struct Case {
        StarRewardPiece reward;
        int icons;
        float coins;
        int keys;
        int bodyBlueprints;
    };
    Enter(2);
    // Coins keep their fraction, while keys and blueprints are cut to whole numbers: 2.9 keys pay
    // 2. Half a blueprint still sends four icons but pays nothing, and the unknown id 9 sends no
    // icon at all.
    for (const Case& c :
         {Case{{RewardId::kCoin, 150.5f}, 4, 150.5f, 0, 0}, Case{{RewardId::kSilverKey, 2.9f}, 1, 0, 2, 0},
          Case{{RewardId::kLastBlueprint, 0.5f}, 4, 0, 0, 0}, Case{{RewardId::kLastBlueprint, 4}, 4, 0, 0, 4},
          Case{{9, 5}, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.reward.id);
        // Rewards add up over the cases, so the balances from before the payment are kept to
        // compare against.
        const float coins = Currency().Coin();
        const int keys = Gear().numberKeySilver;
        const int prints = Gear().listNumberPrint[kBodyBlueprints];
        const Ref<Node> flying = UIHome::ins->node().Find("Flying");
        // Counts the active icons rather than the children, so an icon that is present but
        // switched off is not taken for one in flight.
        const auto shown = [&] {
            const auto children = flying->Children();
            return std::ranges::count_if(children, [](const Ref<Node>& icon) { return icon->IsActive(); });
        };
        PayWithIcons(c.reward, Vec3{});
        EXPECT_EQ(shown(), c.icons);
        Wait(0.6f);
        // Still unpaid after 0.6 seconds: the payment waits for the landing, not for the launch.
        EXPECT_EQ(Currency().Coin(), coins);
        Wait(kLanded);
        EXPECT_EQ(shown(), 0);
        EXPECT_EQ(PendingGrants::Count(), 0u);
        EXPECT_EQ(Currency().Coin() - coins, c.coins);
        EXPECT_EQ(Gear().numberKeySilver - keys, c.keys);
        EXPECT_EQ(Gear().listNumberPrint[kBodyBlueprints] - prints, c.bodyBlueprints);
    }
}

TEST_F(HomeTest, DailyOffersGrantTheirRewardOrAGearAtOnce) {
    SaveGame::dataShop.idGearDailyShop1 = 4;
    SaveGame::dataShop.idGearDailyShop2 = 20;
    struct Case {
        int offer;
        int reward;
        int gearRow;
    };
    // A gearRow of -1 marks an offer that pays a plain reward. Offers 6 and 9 take their gear from
    // the first daily slot, 14 and 25 from the second, and for these the reward id is 0.
    for (const Case& c :
         {Case{0, RewardId::kGem, -1}, Case{1, RewardId::kCoin, -1}, Case{2, 4, -1}, Case{5, 7, -1},
          Case{10, 4, -1}, Case{13, 7, -1}, Case{26, RewardId::kSilverKey, -1}, Case{6, 0, 4}, Case{9, 0, 4},
          Case{14, 0, 20}, Case{25, 0, 20}}) {
        SCOPED_TRACE(c.offer);
        EXPECT_EQ(RewardOfDailyOffer(c.offer), c.reward);
        const std::size_t owned = Gear().listGearCollect.size();
        // The amount 2 applies to plain rewards; a gear offer still adds a single gear.
        GrantDailyOffer(c.offer, 2);
        ASSERT_EQ(Gear().listGearCollect.size(), owned + (c.gearRow >= 0 ? 1 : 0));
        if (c.gearRow >= 0) {
            // Rows count from 0 and definitions from 1, so row 4 is stored as definition 5.
            EXPECT_EQ(Gear().listGearCollect.back().idGearDef, c.gearRow + 1);
        }
    }
    EXPECT_EQ(Currency().Gem(), 2);
    EXPECT_EQ(Gear().numberKeySilver, 2);
    // Two offers pay into the first kind and two into the last, 2 each, which makes 4 and 4.
    EXPECT_EQ(Gear().listNumberPrint, (std::vector<int>{4, 0, 0, 4}));
}

/// A chest claimed on the main tab just before the player leaves.
class LeavingTest : public HomeTest {
protected:
    // Returns with the chest already marked as claimed and its reward still on the way, the moment
    // that these tests interrupt.
    void ClaimStageThreeChest() {
        Chests(3, {ClaimFlag::kClaimable, 0, 0});
        Enter(3);
        driver->Press("Chest1");
        EXPECT_EQ(Progress().listStateRewardLevel[2].listIsReward[0], ClaimFlag::kClaimed);
    }

    // Compares whole balances, not differences, so it relies on a profile that began with no coins
    // and no body blueprints. The empty pending list shows that nothing is left to be paid a
    // second time.
    void ExpectPaidOnce() {
        EXPECT_EQ(Currency().Coin(), StageThreeFirstChestCoins());
        EXPECT_EQ(Gear().listNumberPrint[kBodyBlueprints], 4);
        EXPECT_EQ(PendingGrants::Count(), 0u);
    }

    // Reads the state back from the save. It would fail if the claimed flag had been stored
    // without the payment, or if loading paid it again.
    void ExpectStillPaidOnceAfterARestart() {
        Restart();
        LoadProfile();
        ExpectPaidOnce();
        EXPECT_EQ(Progress().listStateRewardLevel[2].listIsReward[0], ClaimFlag::kClaimed);
    }
};

TEST_F(LeavingTest, PlayAtOnce) {
    ClaimStageThreeChest();
    driver->Press("PLAY");
    // Long enough for the curtain and the change to the battle scene.
    Wait(2.5f);
    EXPECT_EQ(Scenes::CurrentName(), cog::LoadScene::kBattle);
    ExpectPaidOnce();
    ExpectStillPaidOnceAfterARestart();
}

TEST_F(LeavingTest, TheBackgroundAtOnce) {
    ClaimStageThreeChest();
    driver->SetInBackground(true);
    // A single step has to be enough, as a program in the background may get no further time.
    Step();
    ExpectPaidOnce();
    driver->SetInBackground(false);
    // Back in front, the interrupted flight gets time to end and must not pay again.
    Wait(2);
    ExpectPaidOnce();
    ExpectStillPaidOnceAfterARestart();
}

TEST_F(LeavingTest, QuittingAtOnce) {
    ClaimStageThreeChest();
    // No step runs between the claim and the restart, so the reward can't depend on the icon's
    // landing.
    ExpectStillPaidOnceAfterARestart();
}

TEST_F(HomeTest, AStepDuringTheOpeningPaysTheClaimedStageAndLeavesTheOtherAlone) {
    Chests(3, {ClaimFlag::kClaimable, 0, 0});
    Enter(3);
    driver->Press("Chest1");
    // Steps to stage 2 while the chest of stage 3 is still opening. The claim belongs to stage 3,
    // so its coins are due although another stage is now shown.
    driver->Press("Prev");
    Wait(2);
    EXPECT_EQ(PanelMakeup::themeCurrent, 2);
    EXPECT_EQ(Currency().Coin(), StageThreeFirstChestCoins());
    EXPECT_EQ(Progress().listStateRewardLevel[1].listIsReward, (std::vector<int>{0, 0, 0}));
    const UIRewardLevelPiece& first =
        *UIHome::ins->node().Find("Strip/Main")->GetComponent<PanelMakeup>()->listUIrewardLevel[0];
    // The same chest widgets now show stage 2, so the opened look of stage 3 must not be left on
    // them.
    EXPECT_TRUE(Shown(first.chestIdle));
    EXPECT_FALSE(Shown(first.chestOpen));
}

TEST_F(HomeTest, PressingAnyChestClaimsEveryReadyOneOfTheStage) {
    // The pressed chest itself is not earned; the press claims the other two.
    Chests(2, {ClaimFlag::kNotEarned, ClaimFlag::kClaimable, ClaimFlag::kClaimable});
    Enter(2);
    driver->Press("Chest1");
    EXPECT_EQ(Progress().listStateRewardLevel[1].listIsReward, (std::vector<int>{0, 2, 2}));
    // Half a second for the chests to open, then the flight of the icons.
    Wait(0.5f + kLanded);
    // 12 gems, 3 gun blueprints; 90 coins, 24 gems, 1 key.
    EXPECT_EQ(Currency().Coin(), 90);
    // Gems from both chests: 12 + 24 = 36.
    EXPECT_EQ(Currency().Gem(), 36);
    EXPECT_EQ(Gear().listNumberPrint[0], 3);
    EXPECT_EQ(Gear().numberKeySilver, 1);
    // With nothing left to claim, another press pays no more.
    driver->Press("Chest2");
    Wait(0.5f + kLanded);
    EXPECT_EQ(Currency().Coin(), 90);
}

TEST_F(HomeTest, TheStageCardShowsTheStageAndHowFarItsChestsAre) {
    struct Case {
        std::vector<int> flags;
        float fill;
    };
    // The bar runs from the first chest to the third: having just the first earned leaves it
    // empty, two give 0.5 and three fill it.
    for (const Case& c :
         {Case{{2, 1, 0}, 0.5f}, Case{{2, 2, 2}, 1}, Case{{0, 0, 0}, 0}, Case{{1, 0, 0}, 0}}) {
        Chests(1, c.flags);
        Enter(1);
        const PanelMakeup& main = *UIHome::ins->node().Find("Strip/Main")->GetComponent<PanelMakeup>();
        EXPECT_EQ(main.imgSlider->fillAmount, c.fill);
        EXPECT_TRUE(Driver::Shows("STAGE 1"));
        // With chapter 1 as the latest unlocked stage there is no stage to step to on either side.
        EXPECT_FALSE(Shown(&main.btnNext->node()));
        EXPECT_FALSE(Shown(&main.btnPrev->node()));
    }
}

TEST_F(HomeTest, TheStageStepsStayWithinTheUnlockedOnesAndMarkOtherChests) {
    Chests(1, {ClaimFlag::kClaimable, 0, 0});
    Enter(3);
    const PanelMakeup& main = *UIHome::ins->node().Find("Strip/Main")->GetComponent<PanelMakeup>();
    EXPECT_TRUE(Driver::Shows("STAGE 3"));
    EXPECT_FALSE(Shown(&main.btnNext->node()));
    // The mark looks beyond the neighbouring stage: the ready chest is in stage 1, two steps back.
    EXPECT_TRUE(Shown(main.warningPre));
    driver->Press("Prev");
    EXPECT_TRUE(Shown(main.warningPre));
    driver->Press("Prev");
    EXPECT_TRUE(Driver::Shows("STAGE 1"));
    EXPECT_FALSE(Shown(&main.btnPrev->node()));
    // Stages 2 and 3 have nothing ready, and the chest of the stage on show does not raise a mark.
    EXPECT_FALSE(Shown(main.warningNext));
}

TEST_F(HomeTest, LockedTabsOnlySayWhenTheyOpen) {
    struct Case {
        int chapter;
        const char* tab;
        const char* toast;
    };
    for (const Case& c : {Case{3, "Heroes", "Unlock in Stage 4"}, Case{5, "Talents", "Unlock in Stage 6"}}) {
        Enter(c.chapter);
        driver->Press(std::string("TabBar/Row/") + c.tab);
        // A few frames suffice for the toast, which is looked for before the tab check.
        Step(5);
        EXPECT_TRUE(Driver::Shows(c.toast));
        EXPECT_EQ(Tabs().currentTab, HomeTab::kMain);
    }
    // Chapter 5 is past the lock of Heroes though not that of Talents, so the same press now
    // switches the tab.
    Enter(5);
    driver->Press("TabBar/Row/Heroes");
    Wait(0.5f);
    EXPECT_EQ(Tabs().currentTab, HomeTab::kHeroes);
}

TEST_F(HomeTest, ARememberedTabThatIsLockedOpensTheMainTab) {
    // Set after the fixture's constructor has reset it. Talents opens at stage 6, so chapter 4
    // must fall back to the main tab.
    cog::LoadScene::indexTabHome = HomeTab::kTalents;
    Progress().ChapterCurrent = 4;
    LoadScene(cog::LoadScene::kHome);
    Step(3);
    EXPECT_TRUE(Driver::Shows("Unlock in Stage 6"));
    Wait(kSettle);
    EXPECT_EQ(Tabs().currentTab, HomeTab::kMain);
    for (int tab = 0; tab < HomeTab::kCount; ++tab) {
        EXPECT_EQ(Tabs().listPanelScroll[tab]->node().IsActive(), tab == HomeTab::kMain);
    }
}

TEST_F(HomeTest, OnlyALongLevelSwipeStepsToTheNextTab) {
    struct Case {
        Vec2 move;
        int tab;
    };
    Enter(6);
    // Each case starts from the tab where the one before ended. A swipe must move more than 50
    // sideways: -50 stays and -51 steps to Heroes. Equal sideways and vertical movement is
    // refused, but 300 by 20 passes. However long the swipe, it moves one tab, and at the shop,
    // the first tab, it stays put.
    for (const Case& c :
         {Case{{-50, 0}, HomeTab::kMain}, Case{{-60, 60}, HomeTab::kMain}, Case{{-51, 0}, HomeTab::kHeroes},
          Case{{300, 20}, HomeTab::kMain}, Case{{300, 0}, HomeTab::kEquipment},
          Case{{300, 0}, HomeTab::kShop}, Case{{300, 0}, HomeTab::kShop}}) {
        SCOPED_TRACE(testing::Message() << c.move.x << " " << c.move.y);
        driver->Drag({540, 900}, Vec2{540, 900} + c.move);
        Wait(0.5f);
        EXPECT_EQ(Tabs().currentTab, c.tab);
    }
}

TEST_F(HomeTest, TwoQuickTabPressesLeaveOnlyTheLastTabShown) {
    Enter(6);
    driver->Press("TabBar/Row/Shop");
    driver->Press("TabBar/Row/Talents");
    Wait(0.5f);
    EXPECT_EQ(Tabs().currentTab, HomeTab::kTalents);
    // The shop's panel was switched on by the first press and must be off again although its slide
    // was cut short.
    for (int tab = 0; tab < HomeTab::kCount; ++tab) {
        EXPECT_EQ(Tabs().listPanelScroll[tab]->node().IsActive(), tab == HomeTab::kTalents);
    }
    // Talents is the fifth panel, so the holder ends four panel widths to the left.
    EXPECT_NEAR(Tabs().panelHolder->AnchoredPosition().x, -4 * Tabs().listPanelScroll[0]->node().Size().x,
                0.5f);
}

TEST_F(HomeTest, TheShopDotShowsAKeyOrAFreeOffer) {
    struct Case {
        int keys;
        int freeCell;
        bool dot;
    };
    // In the daily shop flags kNotEarned is the value that lights the dot; kClaimable leaves it
    // dark. A key lights it by itself.
    for (const Case& c : {Case{0, ClaimFlag::kClaimable, false}, Case{1, ClaimFlag::kClaimable, true},
                          Case{0, ClaimFlag::kNotEarned, true}}) {
        Gear().numberKeySilver = c.keys;
        SaveGame::dataShop.dailyShopClaim.at(0) = c.freeCell;
        Enter(2);
        EXPECT_EQ(Shown(Tabs().warningShop), c.dot);
    }
}

TEST_F(HomeTest, PlayTakesOnlyAStageOfTheGameFromTheDeveloperEntry) {
    struct Case {
        const char* entry;
        std::optional<int> chapter;
    };
    // Whole numbers within the game's stages are accepted. Zero, negatives, numbers past the last
    // stage, fractions and words all give an empty result.
    for (const Case& c : {Case{"3", 3}, Case{"21", 21}, Case{"0", {}}, Case{"999", {}}, Case{"-2", {}},
                          Case{"2.5", {}}, Case{"abc", {}}}) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(UIHome::ReadDeveloperChapter(c.entry), c.chapter);
    }
}

TEST_F(HomeTest, PlayPlaysTheShownStageOnce) {
    Enter(3);
    driver->Press("Prev");
    // Taken once and reused, so that the second tap hits the same spot even with something in
    // front of the button.
    const Vec2 play = Driver::ScreenPoint(UIHome::ins->btnPlay->node());
    driver->Tap(play);
    // Play selects the stage on show, 2, and leaves the furthest unlocked chapter at 3.
    EXPECT_EQ(Progress().ChapterSelect, 2);
    EXPECT_EQ(Progress().ChapterCurrent, 3);
    // The second tap meets the curtain, so Play runs no second time.
    Progress().ChapterSelect = 1;
    driver->Tap(play);
    // The 1 was planted as a marker: a second run of Play would have set it back to 2.
    EXPECT_EQ(Progress().ChapterSelect, 1);
    Wait(2.5f);
    EXPECT_EQ(Scenes::CurrentName(), cog::LoadScene::kBattle);
}

TEST_F(HomeTest, TheRatingPromptIsDueOnceAtTheSecondChapter) {
    // Undoes the fixture's setting, which suppresses the prompt for the other tests.
    Progress().isShowRateUsFirstTime = false;
    Enter(1);
    EXPECT_FALSE(HomeManager::ins->IsCallPending("ShowRateUs"));
    // Chapter 1 must not use up the one showing.
    EXPECT_FALSE(Progress().isShowRateUsFirstTime);
    Enter(2);
    // The flag is set when the prompt is scheduled, before it appears, so entering again does not
    // schedule another.
    EXPECT_TRUE(Progress().isShowRateUsFirstTime);
    Wait(1);
    EXPECT_TRUE(Driver::Shows("Rate us"));
    Enter(2);
    EXPECT_FALSE(HomeManager::ins->IsCallPending("ShowRateUs"));
}

TEST_F(HomeTest, TheBoosterOfferShowsUntilTheBoosterIsBought) {
    for (const bool bought : {false, true}) {
        // Needs no save of its own, since Enter saves this record.
        Progress().isX2SpeedPurchase = bought;
        Enter(2);
        EXPECT_EQ(Shown(&UIHome::ins->btnBosstPack->node()), !bought);
    }
}

TEST_F(HomeTest, TheMessagePopupClosesItselfAfterTwoSeconds) {
    Enter(2);
    UIHome::ins->ShowPopUpNoti("Successful!");
    Step();
    EXPECT_TRUE(Driver::Shows("Successful!"));
    // The two waits bracket the two seconds: still shown after about 1.9, gone after about 2.2.
    Wait(1.9f);
    EXPECT_TRUE(Driver::Shows("Successful!"));
    Wait(0.3f);
    EXPECT_FALSE(Driver::Shows("Successful!"));
}

}  // namespace
}  // namespace cog
