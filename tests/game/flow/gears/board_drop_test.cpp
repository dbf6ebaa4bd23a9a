/*
 * Plays finger drags on the gear board and checks where a piece ends up, what it costs and which
 * lists still hold it. Each test builds the scene first; outside the tutorial it then moves the
 * motor to knot 10, so that the motor cannot stand on a knot the test needs. Offer fills the strip
 * and Put stands pieces on knots free of charge. DragSlotTo and DragTo wait after the release, so
 * the assertions see a settled board. In the tutorial the current step, and not the finger,
 * decides where an offer lands.
 */
#include "game/data/save_game.h"
#include "game/flow/gears/board_fixture.h"

namespace cog {

namespace {
int SupportLevel(const Ref<GearBase>& piece) { return piece->GetComponent<SupportGear>()->level; }
}  // namespace

TEST_F(BoardTest, AnOfferDraggedOntoAFreeKnotIsBoughtAndItsSlotStaysSpent) {
    Build();
    MoveMotorTo(10);
    Offer({Unit(), Support(), Support()});
    DragSlotTo(0, KnotAt(9));
    const Ref<GearBase> unit = board->GearOnKnot(Knot(9));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->type, GearBase::Type::Unit);
    // The battle opens with 24 coins and Unit() costs 14, so 10 are left.
    EXPECT_FLOAT_EQ(Coins(), 24 - 14);
    EXPECT_FALSE(board->currentDragGear);
    EXPECT_FALSE(shop->shopItems[0]->nDisplay->IsActive());
    EXPECT_FALSE(shop->shopItems[0]->canDrag);
    EXPECT_TRUE(shop->shopItems[1]->canDrag);
    // The spent slot hands out nothing.
    EXPECT_FALSE(shop->shopItems[0]->GetGear());
    DragSlotTo(0, KnotAt(5));
    EXPECT_FALSE(board->GearOnKnot(Knot(5)));
}

TEST_F(BoardTest, RefusedDropsSendThePieceBackAndChargeNothing) {
    Build();
    MoveMotorTo(10);
    Offer({Support(), Support(), Support()});
    const Ref<GearBase> unit = Put(Unit(), 9);
    const float coins = Coins();
    // Onto the motor, far from any knot, onto a stone: the offer returns to its slot.
    for (const Vec2& to : {KnotAt(10), KnotAt(3) + Vec2(0.81f, 0), KnotAt(0)}) {
        // Only the last of the three targets needs the stone. For the second, knot 3 ends its row,
        // so a point 0.81 to its right is no nearer to any other knot.
        Knot(0)->ShowStone(true);
        DragSlotTo(1, to);
        EXPECT_TRUE(shop->shopItems[1]->nDisplay->IsActive());
        EXPECT_FALSE(board->currentDragGear);
    }
    EXPECT_FLOAT_EQ(Coins(), coins);
    // A board piece dropped on the motor, or nowhere, goes back to its own knot.
    DragTo(KnotAt(9), KnotAt(10));
    EXPECT_EQ(unit->currentKnot, Knot(9));
    EXPECT_EQ(Vec2(unit->node().Position()), KnotAt(9));
    // Knots stand 1.5 apart, so this point is the middle of knots 4, 5, 8 and 9, about 1.06 from
    // each and on none of them.
    DragTo(KnotAt(9), KnotAt(8) + Vec2(0.75f, 0.75f));
    EXPECT_EQ(Vec2(unit->node().Position()), KnotAt(9));
    // 0.79 from a knot's centre is on it.
    DragTo(KnotAt(9), KnotAt(8) + Vec2(0.79f, 0));
    // The drop point is only 0.71 from knot 9, where the piece came from, and it must still move
    // to knot 8 instead of snapping back.
    EXPECT_EQ(unit->currentKnot, Knot(8));
}

TEST_F(BoardTest, BoardPiecesSwapAndOffersDoNotPushThemAside) {
    Build();
    MoveMotorTo(10);
    Offer({Support(), Support(), Support()});
    const Ref<GearBase> unit = Put(Unit(), 9);
    const Ref<GearBase> other = Put(Unit(2), 5);
    DragTo(KnotAt(9), KnotAt(5));
    EXPECT_EQ(unit->currentKnot, Knot(5));
    EXPECT_EQ(other->currentKnot, Knot(9));
    EXPECT_EQ(Vec2(other->node().Position()), KnotAt(9));
    // A support cannot merge with the unit now on knot 9, and an offer has no knot of its own to
    // give in exchange, so it returns to its slot.
    DragSlotTo(0, KnotAt(9));
    EXPECT_EQ(board->GearOnKnot(Knot(9)), other);
    EXPECT_TRUE(shop->shopItems[0]->nDisplay->IsActive());
}

TEST_F(BoardTest, EqualSupportsMergeAndTheSpentOfferLeavesEveryList) {
    Build();
    MoveMotorTo(10);
    Offer({Support(), Unit(), Support()});
    const Ref<GearBase> target = Put(Support(), 9);
    // The piece is fetched before the drag, because a spent slot no longer hands it out.
    const Ref<GearBase> offered = shop->shopItems[0]->GetGear();
    DragSlotTo(0, KnotAt(9));
    EXPECT_EQ(SupportLevel(target), 2);
    // Put took no coins for the target, so the 10 for the level 1 offer is the whole cost of the
    // merge.
    EXPECT_FLOAT_EQ(Coins(), 24 - 10);
    EXPECT_FALSE(offered->node().IsActive());
    for (const auto* list : {&board->storeGears, &board->activeGears, &board->listGearsOnBoad}) {
        EXPECT_EQ(std::ranges::count(*list, offered), 0);
    }
    EXPECT_EQ(std::ranges::count(board->listGearPrepare, Ref<Node>(&offered->node())), 0);
    EXPECT_EQ(Varn::SaveGame::dataMision.listDataMisionWeekly.at(WeeklyMission::kBoardMerges), 1);
    // The other support offer is a different piece, and still on sale.
    EXPECT_TRUE(shop->shopItems[2]->GetGear());
    EXPECT_NE(shop->shopItems[2]->GetGear(), offered);
}

TEST_F(BoardTest, TwoLevelTwoItemsMakeOneLevelThree) {
    Build();
    MoveMotorTo(10);
    const Ref<GearBase> a = Put(Item(4, 2), 9);
    const Ref<GearBase> b = Put(Item(4, 2), 5);
    // The held piece is the one used up: a, lying on knot 9, rises to level 3, the cap for items,
    // and b is switched off.
    DragTo(KnotAt(5), KnotAt(9));
    EXPECT_EQ(a.As<GearItem>()->level, 3);
    EXPECT_EQ(a->refLevel, 3);
    EXPECT_FALSE(b->node().IsActive());
    EXPECT_EQ(board->listGearsOnBoad, std::vector<Ref<GearBase>>{a});
    EXPECT_EQ(Varn::SaveGame::dataCollection.listChallangeValue.at(ChallengeId::kBoardMerges), 1);
}

TEST_F(BoardTest, ABoardPieceDroppedOnTheBinIsSoldAndAnOfferIsNot) {
    Build();
    MoveMotorTo(10);
    Offer({Support(), Support(), Support()});
    const Ref<GearBase> unit = Put(Unit(), 9);
    const Vec2 bin = Vec2(board->trashBin->Position());
    DragSlotTo(1, bin);
    EXPECT_TRUE(shop->shopItems[1]->nDisplay->IsActive());
    const float coins = Coins();
    // Half a unit off the bin's centre still counts as a drop on it.
    DragTo(KnotAt(9), bin + Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(Coins(), coins + static_cast<float>(board->trashPrice));
    EXPECT_EQ(std::ranges::count(board->listGearsOnBoad, unit), 0);
    EXPECT_FALSE(board->GearOnKnot(Knot(9)));
    EXPECT_TRUE(board->GetUnitID().empty());
}

TEST_F(BoardTest, WhileAPieceIsHeldTheBinOpensAndTheButtonsHide) {
    Build();
    MoveMotorTo(10);
    Put(Unit(), 9);
    driver->Down(Driver::ScreenPoint(KnotAt(9)));
    // Pressing and moving without a release keeps the piece in hand, a state that DragTo has
    // already left when it returns.
    driver->Move(Driver::ScreenPoint(KnotAt(9) + Vec2(0.3f, 0.3f)));
    EXPECT_TRUE(board->currentDragGear);
    EXPECT_TRUE(board->trashInfo->IsActive());
    EXPECT_FALSE(shop->btnBattle->node().IsActive());
    // The piece rides kHoldAboveFinger over the finger, which is why DragTo releases that much
    // below its target.
    EXPECT_NEAR(board->currentDragGear->node().Position().y,
                KnotAt(9).y + 0.3f + GearManager::kHoldAboveFinger, 0.02f);
    driver->Up();
    Wait(0.2f);
    EXPECT_FALSE(board->trashInfo->IsActive());
    EXPECT_TRUE(shop->btnBattle->node().IsActive());
}

TEST_F(BoardTest, AnOfferBeyondTheCoinsAsksForGemsAndADeclineFreesTheBoard) {
    Build();
    MoveMotorTo(10);
    // 5 coins fall short of the unit's price of 14, which turns the drop into a question about
    // gems.
    StatCurrencyInGame::SetCOIN(5);
    Offer({Unit(), Support(), Support()});
    // Without a battle screen the popup answers as a decline.
    DragSlotTo(0, KnotAt(9));
    EXPECT_FALSE(board->GearOnKnot(Knot(9)));
    EXPECT_TRUE(shop->shopItems[0]->nDisplay->IsActive());
    EXPECT_FLOAT_EQ(Coins(), 5);
    // The freeze may outlast the drop, so it gets 0.4 s on top of the wait inside DragTo.
    Wait(0.4f);
    EXPECT_FALSE(board->gameFreeze);
}

TEST_F(BoardTest, AnAdOfferWithoutAnAdGoesBackAndFreesTheBoard) {
    Build();
    MoveMotorTo(10);
    ShopItemData free = Support();
    free.isAdItem = true;
    Offer({free, Support(), Support()});
    DragSlotTo(0, KnotAt(9));
    EXPECT_FALSE(board->GearOnKnot(Knot(9)));
    EXPECT_FALSE(board->gameFreeze);
    EXPECT_FALSE(board->currentDragGear);
    EXPECT_TRUE(shop->shopItems[0]->nDisplay->IsActive());
}

TEST_F(BoardTest, NoTouchIsTakenWhileAWaveRunsOrTheBoardIsFrozen) {
    Build();
    MoveMotorTo(10);
    const Ref<GearBase> unit = Put(Unit(), 9);
    board->gameFreeze = true;
    DragTo(KnotAt(9), KnotAt(5));
    EXPECT_EQ(unit->currentKnot, Knot(9));
    // Lifting the freeze first leaves gameStart as the only reason for the second refusal.
    board->gameFreeze = false;
    board->gameStart = true;
    DragTo(KnotAt(9), KnotAt(5));
    EXPECT_EQ(unit->currentKnot, Knot(9));
}

// The tutorial.

TEST_F(BoardTest, TheTutorialPutsItsPiecesOnFixedKnotsAndMergesOnlyTheOffer) {
    Build(1);
    ASSERT_EQ(board->tutIndex, GearShop::DRAG_ONE_GEAR);
    // Although aimed at knot 0, the unit has to land on knot 13, and placing it moves the tutorial
    // on by itself.
    DragSlotTo(1, KnotAt(0));
    const Ref<GearBase> unit = board->GearOnKnot(Knot(13));
    ASSERT_TRUE(unit);
    EXPECT_EQ(board->tutIndex, GearShop::FIRST_BATTLE);
    // Battle steps let no piece onto a taken knot.
    DragTo(KnotAt(13), KnotAt(14));
    // Knot 14 is taken by the motor, which stands there in the tutorial.
    EXPECT_EQ(unit->currentKnot, Knot(13));

    // Setting the step by hand skips the battle. Reveal comes after it, so that the strip is shown
    // for the new step.
    board->tutIndex = GearShop::DRAG_FIRST_SUPPORT;
    shop->Reveal();
    Wait(1.5f);
    // A board piece may not stand in for the offer the step asks for.
    unit->isInTut = false;
    DragTo(KnotAt(13), KnotAt(4));
    EXPECT_EQ(unit->currentKnot, Knot(13));
    EXPECT_EQ(board->tutIndex, GearShop::DRAG_FIRST_SUPPORT);
    // The support is released over knot 20 and still goes to its fixed knot, 12.
    DragSlotTo(1, KnotAt(20));
    EXPECT_TRUE(board->GearOnKnot(Knot(12)));
    EXPECT_EQ(board->tutIndex, GearShop::REFRESH);
    EXPECT_FLOAT_EQ(Coins(), 24 - 14 - 10);

    // The merge step levels up the second piece placed, with the offer only, and charges for it.
    const Ref<GearBase> support = board->GearOnKnot(Knot(12));
    // The unit at 14 and the support at 10 used up all 24 coins. Exactly the price of one more
    // level 1 support is put back, so a balance of 0 at the end proves that the merge was charged.
    StatCurrencyInGame::SetCOIN(10);
    board->tutIndex = GearShop::MERGE_SUPPORT;
    shop->Reveal();
    Wait(1.5f);
    unit->isInTut = false;
    DragTo(KnotAt(13), KnotAt(12));
    EXPECT_EQ(unit->currentKnot, Knot(13));
    EXPECT_TRUE(unit->node().IsActive());
    // Knot 2 is empty, yet the offer merges into the support on knot 12.
    DragSlotTo(1, KnotAt(2));
    EXPECT_EQ(support->GetComponent<SupportGear>()->level, 2);
    EXPECT_EQ(board->tutIndex, GearShop::THIRD_BATTLE);
    EXPECT_FLOAT_EQ(Coins(), 0);
    EXPECT_TRUE(board->listGearPrepare.empty());
}

TEST_F(BoardTest, TheTutorialBinSellsNothing) {
    Build(1);
    const Ref<GearBase> unit = Put(Unit(), 13);
    // The bin is switched on by hand, so the refusal cannot come from its being hidden.
    board->trashBin->SetActive(true);
    DragTo(KnotAt(13), Vec2(board->trashBin->Position()));
    EXPECT_EQ(unit->currentKnot, Knot(13));
    EXPECT_EQ(std::ranges::count(board->listGearsOnBoad, unit), 1);
}

}  // namespace cog
