/*
 * Plays the board tutorial of a new player from the first drag to the third battle, through
 * touches and button presses on the real scene. Each step waits until the board has reached its
 * index and the step's hint is on screen, acts, and then checks the board by knot. The steps build
 * on each other: a piece placed in one is moved or merged in a later one, so their order cannot
 * change.
 */
#include "engine/storage/storage.h"
#include "game/data/battle_stats.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/shop/gear_shop.h"
#include "sdk/sdk.h"
#include "sdk/stand_in.h"
#include "support/profile_test.h"
#include "utilities/ui/just_button.h"

namespace cog {

namespace {
constexpr std::string_view kDrag = "Drag the gear and put it on the field";
constexpr std::string_view kDragAnother = "Drag another gear and put it on the field";
constexpr std::string_view kMove = "Move a gear on the board";
constexpr std::string_view kMerge = "Merge two same level gears";
constexpr std::string_view kRefresh = "Press Refresh button to get more gears!";
constexpr std::string_view kBattle = "Press the Battle to start the fight.";
}  // namespace

/// A new player's first battle, as shipped, played by touch.
class FirstBattleTest : public ProfileTest {
protected:
    // The services scene is loaded before the battle scene, and the consent flag is stored before
    // both. Scripted interstitials close by themselves, so an ad cannot stop the run.
    FirstBattleTest() {
        StandIns::Scripts().interstitial = AdScript::Close;
        Storage::Prefs().Set("showGDPR", 1);
        LoadSceneText(R"([{"name": "FramePump", "CoreGame": {}}, {"template": "services/services"}])");
        LoadScene("SigmaScene");
    }

    static Ref<GearManager> Board() { return GearManager::instance; }
    static Vec2 KnotOnScreen(int knot) {
        // A dragged piece floats above the finger by kHoldAboveFinger, so the finger aims that
        // much below the knot. The offset is in world units and must be taken off before the
        // conversion to screen points.
        return Driver::ScreenPoint(
            Vec2(Board()->poolKnots.at(static_cast<std::size_t>(knot))->node().Position()) -
            Vec2(0, GearManager::kHoldAboveFinger));
    }
    static Vec2 SlotOnScreen() { return Driver::ScreenPoint(GearShop::instance->shopItems.at(1)->node()); }

    /// Until the step's hint is up: its offer or button is then ready too.
    void WaitForStep(int step, std::string_view hint) {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(driver->WaitUntil(
            [step, hint] {
                // Board() comes first because the instance may not exist yet. Requiring gameStart
                // to be false makes the wait last through a whole battle between two steps.
                return Board() && Board()->tutIndex == step && !Board()->gameStart && Driver::Shows(hint);
            },
            300))
            << step;
        Wait(0.3f);
    }

    void DragOfferTo(int knot) {
        driver->Drag(SlotOnScreen(), KnotOnScreen(knot));
        Wait(0.5f);
    }

    Ref<GearBase> On(int knot) const {
        return Board()->GearOnKnot(Board()->poolKnots.at(static_cast<std::size_t>(knot)));
    }
};

TEST_F(FirstBattleTest, TheNineStepsTeachTheBoardByTouch) {
    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::DRAG_ONE_GEAR, kDrag));
    // The drop aims at knot 2 and the piece is then found on knot 13. Later steps pair in the same
    // way: 0 with 12, 1 with 18, and 5 with 17.
    DragOfferTo(2);
    ASSERT_TRUE(On(13));
    EXPECT_EQ(On(13)->type, GearBase::Type::Unit);

    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::FIRST_BATTLE, kBattle));
    driver->Press("Battle");

    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::DRAG_FIRST_SUPPORT, kDrag));
    EXPECT_EQ(GamePlayManager::waveCurrent, 2);
    // The unit is locked while the step asks for the offer.
    driver->Drag(Driver::ScreenPoint(Vec2(On(13)->node().Position())), KnotOnScreen(8));
    Wait(0.5f);
    EXPECT_TRUE(On(13));
    DragOfferTo(0);
    ASSERT_TRUE(On(12));

    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::REFRESH, kRefresh));
    // The refresh taught here is free, so the battle coins must not change.
    const float coins = StatCurrencyInGame::COIN();
    driver->Press("Refresh");
    EXPECT_FLOAT_EQ(StatCurrencyInGame::COIN(), coins);

    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::DRAG_SECOND_SUPPORT, kDragAnother));
    DragOfferTo(1);
    ASSERT_TRUE(On(18));
    EXPECT_TRUE(On(18)->isInTut);

    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::MOVE_SUPPORT, kMove));
    // Kept by reference rather than by knot, so that the move can be seen to carry this very
    // piece, and the merge later to raise its level.
    const Ref<GearBase> moved = On(12);
    driver->Drag(Driver::ScreenPoint(Vec2(moved->node().Position())), KnotOnScreen(5));
    Wait(0.5f);
    EXPECT_EQ(On(17), moved);

    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::SECOND_BATTLE, kBattle));
    driver->Press("Battle");

    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::MERGE_SUPPORT, kMerge));
    DragOfferTo(17);
    // The offer is dropped onto the support on knot 17; the piece already on the board survives
    // and goes from level 1 to 2.
    EXPECT_EQ(moved->GetComponent<SupportGear>()->level, 2);

    ASSERT_NO_FATAL_FAILURE(WaitForStep(GearShop::THIRD_BATTLE, kBattle));
    driver->Press("Battle");
    // Progress is stored by the press itself, before the battle has started.
    EXPECT_EQ(Varn::SaveGame::dataInGame.tut, 2);
    ASSERT_TRUE(driver->WaitUntil([] { return Board()->gameStart; }, 5));
    // Out of the tutorial the board works as in any battle: every locked piece is free again.
    for (const Ref<GearBase>& piece : Board()->listGearsOnBoad) EXPECT_FALSE(piece->isInTut);
}

}  // namespace cog
