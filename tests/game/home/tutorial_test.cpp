/*
 * Walks the home tutorial from the first silver chest to the talent lesson, mostly by tapping
 * where the hand points. Begin writes the saved step, keys and currencies and then enters home,
 * which reacts to them. From there each tap or claim is expected to move the saved step on, and
 * the prompt and dim layer to follow it. Every tap made through the hand also checks that nothing
 * else can be pressed and that the text box hides nothing. The remaining tests leave the guided
 * path, with payments that fail, a restart, swipes and upgrades made early.
 */
#include <gmock/gmock.h>

#include "game/data/api_logic.h"
#include "game/data/ids.h"
#include "game/flow/screens/tutorial.h"
#include "game/home/home_fixture.h"
#include "game/home/shop/panel_shop.h"
#include "game/home/tutorial/tut_home.h"

namespace cog {
namespace {

using Step = HomeTutorial::Step;

class HomeTutorialTest : public HomeTest {
protected:
    /// The flag lives as long as the program does, as in a real run; each test starts one afresh.
    HomeTutorialTest() { TutHome::isSHowTut = false; }
    // Cleared on the way out as well, since a static flag left set would reach whatever test runs
    // next in the same program.
    ~HomeTutorialTest() override { TutHome::isSHowTut = false; }

    static int Tut() { return Progress().tut; }
    static bool Dimmed() { return Shown(TutHome::ins->bg); }

    // The values must be in place before Enter, because entering home already acts on them: at
    // kEnterShop in chapter 3, a key or 50 gems are gone by the time this returns. Only these four
    // values are set, so gear and levels from an earlier Begin in the same test remain.
    void Begin(int step, int chapter, int keys, float gems, float coins = 0) {
        Progress().tut = step;
        Gear().numberKeySilver = keys;
        Currency().SetGem(gems);
        Currency().SetCoin(coins);
        Enter(chapter);
    }

    /// Taps the control that the hand points at: it must be the lifted target, shown and reachable, while
    /// nothing under the dim layer is.
    void TapPointed() {
        const Ref<Node> target = TutHome::ins->Lifted();
        // A failed ASSERT leaves only this helper. The calling test goes on, without the tap
        // having been made.
        ASSERT_TRUE(target);
        ASSERT_TRUE(Shown(&TutHome::ins->hand->node()));
        const Vec2 pointed(TutHome::ins->hand->node().Position());
        // The hand and the target are compared in world space. The tap and the list of controls
        // need screen space, hence the conversion that follows.
        EXPECT_TRUE(target->WorldRect().Contains(pointed)) << "the hand is off its target";
        const Vec2 at = Driver::ScreenPoint(pointed);
        const auto reachable = Driver::Controls();
        EXPECT_TRUE(std::ranges::any_of(reachable, [&](const ScreenItem& item) {
            return item.rect.Contains(at);
        })) << "nothing to press at the hand";
        // The lifted target itself must be listed under the dim layer's path, so a control with
        // any other path is one that the layer failed to block.
        for (const ScreenItem& item : reachable) EXPECT_THAT(item.path, testing::HasSubstr("Tutorial/Dim/"));
        // Done before the tap, which may move the tutorial on and take both target and text away.
        ExpectTextBeside(*target);
        driver->Tap(at);
    }

    static Rect OnScreen(const Node& node) {
        const Rect world = node.WorldRect();
        const Vec2 a = Driver::ScreenPoint(world.min);
        const Vec2 b = Driver::ScreenPoint(world.max);
        // Minimum and maximum are taken anew because the conversion may swap the corners, as it
        // does when the vertical axis is turned over.
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    /// A shown text box leaves the target uncovered, captions that stand outside its frame included, and lies
    /// wholly on the screen.
    void ExpectTextBeside(const Node& target) const {
        const Node& box = TutHome::ins->tutText->node();
        // With no text box on show there is nothing that could cover the target.
        if (!box.IsActiveInScene()) return;
        const Rect text = OnScreen(box);
        EXPECT_TRUE(text.Intersection(OnScreen(target)).IsEmpty()) << "the text covers " << target.Path();
        // The slash limits the match to descendants: for a target "Row/Shop", a text under
        // "Row/Shop2" is not taken for its caption.
        const std::string inside = target.Path() + "/";
        for (const ScreenItem& shown : Driver::Texts()) {
            if (!shown.path.starts_with(inside)) continue;
            EXPECT_TRUE(text.Intersection(shown.rect).IsEmpty()) << "the text covers " << shown.path;
        }
        const Rect screen{{}, options.screenSize};
        // The intersection equals the box only when no part of it lies beyond an edge.
        EXPECT_EQ(text.Intersection(screen), text) << "the text leaves the screen";
    }

    // Needs the chest popup to be up already. The waits give the popup time to change after each
    // press.
    void OpenAndCloseChest() {
        driver->Press("Open");
        Wait(0.3f);
        driver->Press("RewardChest/Frame/Close");
        Wait(0.3f);
    }
};

TEST_F(HomeTutorialTest, AKeyAtChapterThreeLeadsThroughTheChestAndTheEquipmentToPlay) {
    Begin(Step::kEnterShop, 3, 1, 0);
    EXPECT_EQ(Tut(), Step::kCloseChest);
    // The key pays for the chest on entering, and the step moves on at once, while the popup is
    // still closed.
    EXPECT_EQ(Gear().numberKeySilver, 0);
    OpenAndCloseChest();
    EXPECT_TRUE(Driver::Shows("Go to Equipment"));
    EXPECT_EQ(Tut(), Step::kGoToEquipment);
    TapPointed();
    Wait(0.5f);
    EXPECT_EQ(Tut(), Step::kSelectGear);
    EXPECT_TRUE(Driver::Shows("Tap to select weapon"));
    TapPointed();
    Wait(0.5f);
    EXPECT_EQ(Tut(), Step::kEquip);
    EXPECT_FALSE(Driver::Shows("Tap to select weapon"));
    TapPointed();
    EXPECT_EQ(Tut(), Step::kPlay);
    EXPECT_TRUE(
        std::ranges::any_of(Gear().listGearEqiup, [](int id) { return id != DataGearGroup::kEmptySlot; }));
    // The play prompt comes with a delay, although the step changed at the tap.
    Wait(1.1f);
    EXPECT_TRUE(Driver::Shows("Tap to play"));
    TapPointed();
    EXPECT_EQ(Tut(), Step::kUnit);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(TutHome::isSHowTut);
    Wait(0.5f);
    EXPECT_EQ(Tabs().currentTab, HomeTab::kMain);
}

// The text box finds room beside every target, on a tall, a long and a wide screen.
TEST_F(HomeTutorialTest, EveryPromptLeavesItsTargetInSightOnEachScreenShape) {
    for (const Vec2& size : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1440, 1920}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Set before Restart, so that the new run starts with this shape.
        options.screenSize = size;
        Restart();
        LoadProfile();
        Begin(Step::kEnterShop, 3, 0, 60);
        OpenAndCloseChest();
        Chests(3, {ClaimFlag::kClaimable, 0, 0});
        driver->Press("Chest1");
        Wait(1.1f);
        EXPECT_TRUE(Driver::Shows("Go to Shop"));
        TapPointed();
        Wait(0.5f);
        EXPECT_TRUE(Driver::Shows("Tap to buy chest"));
        // The first chest left 10 gems of the 60, too few for the shop's one, so the exact price
        // is handed over here.
        Currency().SetGem(PanelShop::kSilverGems);
        TapPointed();
        Wait(0.5f);
        OpenAndCloseChest();
        for (const char* prompt : {"Go to Equipment", "Tap to select weapon", "", "Tap to play"}) {
            // Waits for both the words and the lifted target, as TapPointed fails without a
            // target. Prompts take different times to appear, so this polls for up to 1.5 s.
            ASSERT_TRUE(
                driver->WaitUntil([&] { return Driver::Shows(prompt) && TutHome::ins->Lifted(); }, 1.5f))
                << prompt;
            Wait(0.4f);
            TapPointed();
            Wait(0.3f);
        }
        EXPECT_EQ(Tut(), Step::kUnit);
        // Jumps straight to the unit lesson and its chapter. The 5000 coins let the second tap, on
        // the upgrade, be paid.
        Begin(Step::kUnit, 4, 0, 0, 5000);
        TapPointed();
        Wait(0.5f);
        TapPointed();
        Begin(Step::kTalent, 6, 0, 0, 5000);
        TapPointed();
        Wait(0.5f);
        TapPointed();
        EXPECT_EQ(Tut(), Step::kDone);
    }
}

TEST_F(HomeTutorialTest, GemsAtChapterThreeGoThroughTheStageChestsToTheShop) {
    Begin(Step::kEnterShop, 3, 0, 60);
    // The chest costs 50 gems. Unlike payment by key, this leaves the step at kEnterShop, so the
    // way through the stage chests and the shop is still to come.
    EXPECT_EQ(Currency().Gem(), 10);
    EXPECT_EQ(Tut(), Step::kEnterShop);
    OpenAndCloseChest();
    // Closing the chest brings no prompt on this route. The next one waits until a stage chest is
    // claimed.
    EXPECT_FALSE(Dimmed());
    Chests(3, {ClaimFlag::kClaimable, 0, 0});
    driver->Press("Chest1");
    EXPECT_EQ(Tut(), Step::kGoToShop);
    Wait(1.1f);
    EXPECT_TRUE(Driver::Shows("Go to Shop"));
    TapPointed();
    EXPECT_EQ(Tut(), Step::kBuyChest);
    Wait(0.5f);
    EXPECT_TRUE(Driver::Shows("Tap to buy chest"));
    EXPECT_EQ(Tabs().currentTab, HomeTab::kShop);
}

// Step 4 is paid with gems, with a key too, and when it cannot be paid the dim layer comes down.
TEST_F(HomeTutorialTest, TheShopChestStepEndsHoweverTheChestIsPaidAndNeverLocksThePlayer) {
    // The keys and gems are those held at the shop tap, not on entering home. The step and popup
    // are what that tap must lead to.
    struct Case {
        int keys;
        float gems;
        int step;
        bool popup;
    };
    for (const Case c : {Case{0, 50, Step::kCloseChest, true}, Case{1, 0, Step::kCloseChest, true},
                         Case{0, 20, Step::kBuyChest, false}}) {
        // Gives each case its own number in a failure message: 50, 100 and 20.
        SCOPED_TRACE(c.keys * 100 + static_cast<int>(c.gems));
        // Every case enters with exactly the first chest's price, so all reach the shop the same
        // way and empty-handed.
        Begin(Step::kEnterShop, 3, 0, 50);
        OpenAndCloseChest();
        Chests(3, {ClaimFlag::kClaimable, 0, 0});
        driver->Press("Chest1");
        Wait(1.1f);
        TapPointed();
        Wait(0.5f);
        // Put in place only now, since a key held on entering home would have paid for the first
        // chest and led to kCloseChest instead.
        Gear().numberKeySilver = c.keys;
        Currency().SetGem(c.gems);
        TapPointed();
        Wait(0.3f);
        EXPECT_EQ(Tut(), c.step);
        EXPECT_EQ(Driver::CanPress("Open"), c.popup);
        EXPECT_FALSE(Dimmed());
        EXPECT_FALSE(Driver::Shows("Tap to buy chest"));
        if (!c.popup) {
            // The step stays at kBuyChest, yet the player must be able to leave the shop.
            EXPECT_TRUE(Driver::CanPress("TabBar/Row/Battle"));
        }
    }
}

TEST_F(HomeTutorialTest, AfterARestartTheEquipmentStepWaitsForTheEquipmentTabAndAGear) {
    Begin(Step::kGoToEquipment, 3, 0, 0);
    driver->Press("TabBar/Row/Shop");
    Wait(0.5f);
    EXPECT_EQ(Tut(), Step::kGoToEquipment);
    EXPECT_FALSE(Dimmed());
    driver->Press("TabBar/Row/Equipment");
    Wait(0.5f);
    // Being on the right tab is not enough while there is no gear to point at.
    EXPECT_EQ(Tut(), Step::kGoToEquipment);
    EXPECT_FALSE(Dimmed());

    // Grants a chest's reward directly, without the popup. Home is then entered again with the
    // step still at kGoToEquipment.
    APILogic::GetRandomRewardChest(ChestType::kSilver);
    Enter(3);
    driver->Press("TabBar/Row/Equipment");
    Wait(0.5f);
    EXPECT_EQ(Tut(), Step::kSelectGear);
    EXPECT_TRUE(Driver::Shows("Tap to select weapon"));
    TapPointed();
    Wait(0.5f);
    EXPECT_EQ(Tut(), Step::kEquip);
}

TEST_F(HomeTutorialTest, SwipesChangeNoTabUnderThePrompt) {
    Begin(Step::kUnit, 4, 0, 0, 5000);
    // Without the dim layer up, the swipes would say nothing about the prompt.
    ASSERT_TRUE(Dimmed());
    driver->Drag({900, 1000}, {100, 1000});
    driver->Drag({100, 1000}, {900, 1000});
    Wait(0.5f);
    EXPECT_EQ(Tabs().currentTab, HomeTab::kMain);
    EXPECT_TRUE(Driver::Shows("Go To Unit"));
}

// Coins pay the unit; gems pay it through the offer, which the prompt steps aside for; with neither the
// lesson makes the coins up to the price, so that it never waits on coins spent elsewhere.
TEST_F(HomeTutorialTest, TheUnitLessonEndsOnAnyPaidUpgradeAndNeverLocksThePlayer) {
    struct Case {
        float coins;
        float gems;
    };
    for (const Case c : {Case{5000, 0}, Case{0, 500}}) {
        SCOPED_TRACE(c.coins);
        Begin(Step::kUnit, 4, 0, c.gems, c.coins);
        EXPECT_TRUE(Driver::Shows("Go To Unit"));
        TapPointed();
        Wait(0.5f);
        EXPECT_TRUE(Driver::Shows("Tap to upgrade unit"));
        TapPointed();
        if (c.coins == 0) {
            Wait(0.3f);
            // The prompt must be down while the gem offer is open, or its Buy button could not be
            // pressed. The step stays until the gems are paid.
            EXPECT_FALSE(Dimmed());
            EXPECT_EQ(Tut(), Step::kUnit);
            driver->Press("Buy");
        }
        EXPECT_EQ(Tut(), Step::kTalent);
        EXPECT_FALSE(Dimmed());
        EXPECT_FALSE(Driver::Shows("Tap to upgrade unit"));
    }
    Begin(Step::kUnit, 4, 0, 0, 0);
    EXPECT_TRUE(Driver::Shows("Go To Unit"));
    // Read before the upgrade, because the level is the index of the next price: at level 0 the
    // lesson grants price.at(0).
    const int level = Varn::SaveGame::dataCharacterGroup.listLevelUnit[0];
    EXPECT_EQ(Currency().Coin(), Tables().listStatUpgradeAlly[0].price.at(level));
    TapPointed();
    Wait(0.5f);
    TapPointed();
    EXPECT_EQ(Tut(), Step::kTalent);
    // The grant matched the price exactly, so the upgrade leaves nothing over.
    EXPECT_EQ(Currency().Coin(), 0);
}

TEST_F(HomeTutorialTest, AUnitUpgradeOutsideTheLessonStillEndsIt) {
    // In chapter 5 the same step shows no prompt, unlike in chapter 4, but the lesson is still
    // open and any paid unit upgrade closes it.
    Begin(Step::kUnit, 5, 0, 0, 5000);
    EXPECT_FALSE(Dimmed());
    driver->Press("TabBar/Row/Heroes");
    Wait(0.5f);
    driver->Press("Unit0/Upgrade");
    EXPECT_EQ(Tut(), Step::kTalent);
}

TEST_F(HomeTutorialTest, TheTalentLessonEndsTheTutorial) {
    Begin(Step::kTalent, 6, 0, 0, 5000);
    EXPECT_TRUE(Driver::Shows("Go To Talent"));
    TapPointed();
    Wait(0.5f);
    EXPECT_TRUE(Driver::Shows("Tap to upgrade"));
    TapPointed();
    EXPECT_EQ(Tut(), Step::kDone);
    EXPECT_FALSE(Dimmed());
    // Lets the talent's roll finish before home is entered again. The second entry shows that a
    // finished tutorial does not come back in the chapter that started its last lesson.
    Wait(2.5f);
    Enter(6);
    EXPECT_FALSE(Dimmed());
}

}  // namespace
}  // namespace cog
