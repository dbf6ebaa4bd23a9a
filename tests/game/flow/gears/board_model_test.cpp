/*
 * Tests the rules of the gear board without a finger: knot layout, parking, charging, merging,
 * pools, links between neighbours and the motor's arm. Pieces come from GenerateItem, which parks
 * them in listGearPrepare, or from Put, which also stands them on a knot. findConnectedGears
 * derives neighbours and chains from the occupied knots, and rotation passes along those links.
 * The motor tests set currentRotation themselves and then call rotate or let frames run, so that
 * the arm starts from a known angle.
 */
#include "engine/render/world/sprite_renderer.h"
#include "game/flow/gears/board_fixture.h"
#include "utilities/common/dev_setting.h"

namespace cog {

namespace {
// Columns 1 and 2 of rows 1 to 4, numbered row * 4 + column. Each of these knots has a neighbour
// on all four sides, which a knot on the rim of the 6 by 4 board lacks.
constexpr std::array kInnerKnots{5, 6, 9, 10, 13, 14, 17, 18};
}

TEST_F(BoardTest, KnotsLieInRowsAndColumnsAndTheMotorStandsInside) {
    Build();
    // The pool may hold spare knots, so only the first 24 are taken as the board.
    ASSERT_GE(board->poolKnots.size(), 24u);
    for (int index = 0; index < 24; ++index) {
        const GearKnot& knot = *Knot(index);
        // Knot 23, for example, is row 5, column 3, which puts it at x = 3 * 1.5 - 2.25 = 2.25 and
        // y = -7.5.
        EXPECT_EQ(knot.row * 4 + knot.column, index);
        const Vec3 local = knot.node().LocalPosition();
        EXPECT_FLOAT_EQ(local.x, static_cast<float>(knot.column) * 1.5f - 2.25f);
        EXPECT_FLOAT_EQ(local.y, static_cast<float>(knot.row) * -1.5f);
    }
    EXPECT_FLOAT_EQ(Knot(23)->node().LocalPosition().x, 2.25f);
    EXPECT_FLOAT_EQ(Knot(23)->node().LocalPosition().y, -7.5f);
    const GearKnot& motorKnot = *Motor()->currentKnot;
    EXPECT_TRUE(std::ranges::count(kInnerKnots, motorKnot.row * 4 + motorKnot.column));
    EXPECT_EQ(Motor()->chain.size(), 0u);

    // A second build takes the same knots again, in the same order.
    const std::vector<Ref<GearKnot>> first(board->poolKnots.begin(), board->poolKnots.begin() + 24);
    board->loadLevel();
    EXPECT_EQ(std::vector(board->poolKnots.begin(), board->poolKnots.begin() + 24), first);
}

TEST_F(BoardTest, TheTutorialMotorStandsOnKnotFourteen) {
    Build(1);
    EXPECT_EQ(Motor()->currentKnot, Knot(14));
}

TEST_F(BoardTest, OfferPiecesWaitParkedInOfferOrder) {
    Build();
    const std::size_t stored = board->storeGears.size();
    board->GenerateItem({Unit(), Support(2), Item(3, 2)});
    ASSERT_EQ(board->listGearPrepare.size(), 3u);
    EXPECT_EQ(board->storeGears.size(), stored + 3);
    const std::array kinds{GearBase::Type::Unit, GearBase::Type::Support, GearBase::Type::Item};
    for (std::size_t i = 0; i < 3; ++i) {
        const Ref<GearBase> piece = board->listGearPrepare[i]->GetComponent<GearBase>();
        EXPECT_EQ(piece->type, kinds[i]);
        EXPECT_EQ(Vec2(piece->node().Position()), Vec2(GearManager::kParked));
        EXPECT_TRUE(piece->isFromShop);
    }
    EXPECT_EQ(board->listGearPrepare[1]->GetComponent<GearBase>()->maxLevel, 8);
    EXPECT_EQ(board->listGearPrepare[2]->GetComponent<GearBase>()->maxLevel, 3);
}

TEST_F(BoardTest, APlacedPieceIsChargedOnceAndListedOnce) {
    Build();
    MoveMotorTo(10);
    board->GenerateItem({Unit()});
    const Ref<GearBase> piece = board->listGearPrepare[0]->GetComponent<GearBase>();
    // PlaceGear is not told which piece to place: it works on currentDragGear, which therefore has
    // to be set before each call.
    board->currentDragGear = piece;
    // The false here makes the offer cost battle coins; Put passes true and so places its piece
    // without a charge.
    board->PlaceGear(Knot(9), false, true, nullptr);
    EXPECT_FLOAT_EQ(Coins(), 24 - 14);
    EXPECT_TRUE(board->listGearPrepare.empty());
    EXPECT_FALSE(piece->isFromShop);
    // Placing it again, as a board piece, costs nothing and lists it once.
    board->currentDragGear = piece;
    board->PlaceGear(Knot(11), false, true, nullptr);
    EXPECT_FLOAT_EQ(Coins(), 24 - 14);
    EXPECT_EQ(std::ranges::count(board->listGearsOnBoad, piece), 1);
    // Paid in gems, an offer costs no battle coins.
    Put(Support(), 6, false);
    EXPECT_FLOAT_EQ(Coins(), 24 - 14);
}

TEST_F(BoardTest, MergesNeedEqualSupportsOrEqualItemsBelowTheirCap) {
    Build();
    struct Case {
        ShopItemData held, other;
        bool merges;
    };
    // The pairs cover equal pieces below the cap, equal pieces at it (8 for supports, 3 for
    // items), unequal levels, unequal item ids, units, which do not merge even when equal, and
    // mixed kinds.
    const std::vector<Case> cases{
        {Support(4), Support(4), true}, {Support(8), Support(8), false}, {Support(2), Support(4), false},
        {Item(1, 2), Item(1, 2), true}, {Item(1, 2), Item(2, 2), false}, {Item(1, 3), Item(1, 3), false},
        {Unit(1), Unit(1), false},      {Support(1), Item(1, 1), false},
    };
    for (const Case& test : cases) {
        // Each call starts listGearPrepare afresh, so entries 0 and 1 are the pair of this case.
        board->GenerateItem({test.held, test.other});
        const Ref<GearBase> held = board->listGearPrepare[0]->GetComponent<GearBase>();
        const Ref<GearBase> other = board->listGearPrepare[1]->GetComponent<GearBase>();
        EXPECT_EQ(held->canMerge(*other), test.merges)
            << EnumNames(test.held.itemType)[static_cast<int>(test.held.itemType)] << " " << test.held.level;
    }
}

TEST_F(BoardTest, APickNeedsTheFingerWithinReach) {
    Build();
    board->GenerateItem({Unit()});
    GearBase& piece = *board->listGearPrepare[0]->GetComponent<GearBase>();
    piece.node().SetPosition(Vec3(1, 1, 0));
    // The piece is at x = 1, so the finger is 0.89 away here and still in reach, while 0.9 is
    // already too far.
    EXPECT_TRUE(piece.containPoint(Vec3(1.89f, 1, 0)));
    EXPECT_FALSE(piece.containPoint(Vec3(1.9f, 1, 0)));
}

TEST_F(BoardTest, PoolsGrowByCopyingTheirFirstPiece) {
    Build();
    // With every pooled piece free again, asking for two more than the pool holds must add exactly
    // two copies.
    tolvane::Extends::freeAll(board->poolGearItem);
    const std::size_t before = board->poolGearItem.size();
    std::vector<ShopItemData> many(before + 2, Unit());
    board->GenerateItem(many);
    EXPECT_EQ(board->poolGearItem.size(), before + 2);
    EXPECT_EQ(board->listGearPrepare.size(), before + 2);
}

TEST_F(BoardTest, BoardQueriesAnswerFromThePlacedPieces) {
    Build();
    MoveMotorTo(10);
    EXPECT_FALSE(board->GetGearRandomByTypeAndLevel(GearBase::Type::Item, 1));
    Put(Unit(2), 9);
    // Knots 0 and 3 touch no other piece, so the queries have to find pieces that are not linked
    // to the motor. A special unit counts among the unit ids as well.
    Put(Special(6), 0);
    const Ref<GearBase> item = Put(Item(4, 2), 3);
    EXPECT_EQ(board->GetUnitID(), (std::vector{2, 6}));
    EXPECT_EQ(board->GetGearRandomByTypeAndLevel(GearBase::Type::Item, 2), item);
    EXPECT_FALSE(board->GetGearRandomByTypeAndLevel(GearBase::Type::Item, 1));
    EXPECT_EQ(Vec2(board->getRotatorPosition()), KnotAt(10));
}

// Links and groups.

TEST_F(BoardTest, GroupsFollowNeighboursAndNeverHoldTheMotor) {
    Build();
    MoveMotorTo(10);
    const Ref<GearBase> a = Put(Unit(), 9);
    const Ref<GearBase> b = Put(Support(), 8);
    const Ref<GearBase> c = Put(Support(), 4);
    const Ref<GearBase> diagonal = Put(Unit(2), 13 + 2);
    board->findConnectedGears();
    EXPECT_EQ(a->rightGear, Motor());
    EXPECT_EQ(a->leftGear, b);
    EXPECT_EQ(b->topGear, c);
    // The chain of a is a, b and c. The motor on its right is a neighbour but is left out.
    EXPECT_EQ(a->chain.size(), 3u);
    EXPECT_EQ(std::ranges::count(a->chain, Motor()), 0);
    // Knot 15 touches the motor's knot 10 only at a corner.
    EXPECT_EQ(diagonal->chain.size(), 1u);
    // The motor's own chain lists just the piece that touches it, not the whole group behind that
    // piece.
    EXPECT_EQ(Motor()->chain, std::vector<Ref<GearBase>>{a});
}

TEST_F(BoardTest, NeighboursTurnInOppositeSensesByOneTooth) {
    Build();
    MoveMotorTo(10);
    const Ref<GearBase> engaged = Put(Support(), 9);
    const Ref<GearBase> next = Put(Support(), 8);
    const Ref<GearBase> far = Put(Support(), 4);
    const Ref<GearBase> loose = Put(Support(), 23);
    board->findConnectedGears();
    // The flags are cleared first, so that the check on the loose piece speaks for this one call.
    for (const Ref<GearBase>& piece : board->activeGears) piece->turningThisFrame = false;
    engaged->updateRotationWIthConnectedGears(22.5f);
    EXPECT_FLOAT_EQ(engaged->viewGear->LocalAngle(), 22.5f);
    // Each step along the chain negates the angle and takes off 22.5: 22.5 gives -45, and -45
    // gives 45 - 22.5 = 22.5 for the piece after it.
    EXPECT_FLOAT_EQ(next->viewGear->LocalAngle(), -45);
    EXPECT_FLOAT_EQ(far->viewGear->LocalAngle(), 22.5f);
    EXPECT_FALSE(loose->turningThisFrame);
}

// The motor's windows.

TEST_F(BoardTest, TheArmEngagesOnlyInsideAWindowAroundEachNeighbour) {
    Build();
    MoveMotorTo(10);
    const Ref<GearBase> top = Put(Support(), 6);
    GearRotator& motor = *Motor();
    // Zero speed, together with rotate(0), keeps the arm at the angle each case sets.
    motor.speed = 0;
    struct Case {
        float angle;
        bool engages;
        float factor;
    };
    // Knot 6 is straight above the motor, at angle 0, and its window runs from 337.5 through 0 to
    // 22.5, both ends included. The factor climbs from 0 to 1 across those 45 degrees, so 350
    // gives (350 - 337.5) / 45; outside the window it is 1.
    for (const Case& test : {Case{350, true, 12.5f / 45}, Case{22.5f, true, 1}, Case{22.6f, false, 1},
                             Case{337.5f, true, 0}, Case{45, false, 1}}) {
        motor.currentRotation = test.angle;
        motor.lastCollidedGear = nullptr;
        motor.rotate(0);
        EXPECT_EQ(motor.lastCollidedGear == top, test.engages) << test.angle;
        EXPECT_NEAR(motor.factor, test.factor, 1e-5f) << test.angle;
    }
}

TEST_F(BoardTest, AnEngagementSlowsTheArmUntilItsTimerRunsOut) {
    Build();
    MoveMotorTo(10);
    Put(Support(), 6);
    Put(Support(), 9);
    GearRotator& motor = *Motor();
    const float normal = motor.originalSpeed;
    ASSERT_GT(normal, GearRotator::kEngageSlowdown);
    // 350 lies in the window of the piece above, so a single step is enough to engage it.
    motor.currentRotation = 350;
    Step();
    EXPECT_FLOAT_EQ(motor.speed, normal - GearRotator::kEngageSlowdown);
    Wait(0.5f);
    // A second engagement restarts the 0.8 s.
    motor.currentRotation = 70;
    // 70 lies in the window of the left neighbour, which is centred on 90 and starts at 67.5. The
    // last gear is forgotten so that this counts as a new engagement.
    motor.lastCollidedGear = nullptr;
    Step();
    // By now about 1.2 s have passed since the first engagement, so a timer that had not restarted
    // would have run out.
    Wait(0.7f);
    EXPECT_FLOAT_EQ(motor.speed, normal - GearRotator::kEngageSlowdown);
    // Pausing collisions keeps a further engagement from slowing the arm again. Another 0.2 s
    // brings the second timer to about 0.9 s, past its end.
    motor.pauseCollide = true;
    Wait(0.2f);
    EXPECT_FLOAT_EQ(motor.speed, normal);
}

TEST_F(BoardTest, EveryEngagedFrameIsTracedInTheDeveloperLog) {
    Build();
    MoveMotorTo(10);
    Put(Support(), 6);
    GearRotator& motor = *Motor();
    motor.currentRotation = 350;
    DevSetting::Instance().SetEnableLog(true);
    // The arm stays at 350 for all three frames, so the trace has to repeat for the same gear and
    // not just mark the first contact.
    for (int frame = 0; frame < 3; ++frame) motor.rotate(0);
    motor.currentRotation = 45;
    motor.rotate(0);
    // The setting is shared through one instance, so it is switched off again before the
    // assertion.
    DevSetting::Instance().SetEnableLog(false);
    EXPECT_EQ(LogCount("have gear"), 3) << "one line for each frame of the engagement, none in the gap";
}

}  // namespace cog
