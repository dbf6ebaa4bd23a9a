/*
 * Plays small gear boards through BoardTest and compares what each piece shows and counts with
 * rates worked out by hand. A test lays pieces on numbered knots round a motor moved to knot 10,
 * lets the board settle, then reads the rate text, contact count and turns per cycle. Wave tests
 * either pause the motor's collisions and turn a piece by hand through nextLevel, or let the motor
 * run, and a SpawnListener collects the events that result. Expected rates come from the StatGame
 * tables where a support is involved, so those tests follow changes of balance.
 */
#include <fmt/format.h>

#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/world_text.h"
#include "game/combat/input_event_spawn_item.h"
#include "game/data/stat_game.h"
#include "game/flow/gears/board_fixture.h"

namespace cog {

namespace {
// The cast is dereferenced at once, so the piece must be a GearItem. Supports are read through
// GetComponent<SupportGear>() instead.
GearItem& Troop(const Ref<GearBase>& piece) { return *piece.As<GearItem>(); }
std::string RateText(const Ref<GearBase>& piece) { return Troop(piece).txtPercent->text; }

// Must be registered before the events it should hear. Tests that care only that an event came
// read count; tests that need the spawned id or place read heard.
struct SpawnListener final : Component {
    void Hear(const Payload& payload) {
        ++count;
        // An event without a payload, such as the wave start may be, is counted but not stored. A
        // payload of another type makes the any_cast throw std::bad_any_cast.
        if (payload.has_value()) heard.push_back(std::any_cast<InputEventSpawnItem>(payload));
    }
    std::vector<InputEventSpawnItem> heard;
    int count = 0;
};

Ref<SpawnListener> Listen(EventCMD cmd) {
    const Ref<SpawnListener> listener = Node::Create("Listener")->AddComponent<SpawnListener>();
    ManagerEvent::RegEvent(cmd, {listener.Get(), &SpawnListener::Hear});
    return listener;
}
}  // namespace

TEST_F(BoardTest, CyclesRoundOneOverTheRateHalfToEvenAndNeverBelowOne) {
    Build();
    board->GenerateItem({Unit()});
    GearItem& troop = Troop(board->listGearPrepare[0]->GetComponent<GearBase>());
    // 1 / 0.4f is exactly 2.5 and 1 / 0.6666667f exactly 1.5 in single precision: both go to 2.
    for (const auto& [rate, cycle] : std::vector<std::pair<float, int>>{
             {0.15f, 7}, {0.4f, 2}, {0.6666667f, 2}, {0.25f, 4}, {2.5f, 1}, {0, 1}, {-0.1f, 1}}) {
        // For 0.15 the quotient is 6.67, which rounds to 7 turns. For 2.5 it is 0.4, which would
        // round to 0 and is lifted to 1; zero and negative rates also give 1.
        troop.UpdateStep(rate);
        EXPECT_EQ(troop.nextRotate, cycle) << rate;
    }
}

TEST_F(BoardTest, SupportsAndContactsRaiseTheRateAndUselessContactsLowerIt) {
    Build();
    MoveMotorTo(10);
    const float perLevel = StatGame::BASEFILL_ACTIVE();
    const float penalty = StatGame::BASEFILL_INACTIVE();
    const std::vector<float>& contacts = StatGame::COUNT_CONNECT_ROTATION();

    // A unit and a level-4 support, touching the motor once.
    const Ref<GearBase> unit = Put(Unit(1, 0.15f), 9);
    Put(Support(4), 5);
    const Ref<GearBase> support = board->listGearsOnBoad.back();
    board->UpdateStat();
    Wait(0.3f);
    // The support adds its level times perLevel to the unit's base rate, and the sum is multiplied
    // by the contact factor. One contact reads index 0 of the table, two contacts index 1.
    float rate = (0.15f + 4 * perLevel) * contacts[0];
    EXPECT_EQ(Troop(unit).touchPoint, 1);
    EXPECT_EQ(RateText(unit), fmt::format("{:.2f}/s", rate));
    // nearbyint rounds halves to even in the default rounding mode, the same rule the first test
    // pins down for the cycle.
    EXPECT_EQ(Troop(unit).nextRotate, static_cast<int>(std::nearbyint(1 / rate)));

    // The support on knot 6 also touches the motor: two contacts for the same group.
    board->currentDragGear = support;
    // PlaceGear is told the knot but not the piece, so currentDragGear has to be set first, as a
    // drag would leave it.
    board->PlaceGear(Knot(6), false, true, nullptr);
    Put(Support(), 5);
    Wait(0.3f);
    // The moved level-4 support and the new one add up to 5 levels, and the group now uses the
    // factor for two contacts.
    rate = (0.15f + 5 * perLevel) * contacts[1];
    EXPECT_EQ(Troop(unit).touchPoint, 2);
    EXPECT_EQ(RateText(unit), fmt::format("{:.2f}/s", rate));

    // A lone support below the motor drives nothing and costs the group a share.
    Put(Support(), 14);
    Wait(0.3f);
    // The penalty is a share of the finished rate, taken after levels and contacts, with 1 for the
    // single lone support. A penalty of 0.1 would turn 0.50/s into 0.45/s.
    const float p = (0.15f + 5 * perLevel) * contacts[1];
    EXPECT_EQ(RateText(unit), fmt::format("{:.2f}/s", p - p * penalty * 1));
    EXPECT_TRUE(board->listGearsOnBoad.back()->GetComponent<SupportGear>()->beAlone);
}

TEST_F(BoardTest, AGearAwayFromTheMotorShowsNoRateAndAWarning) {
    Build();
    MoveMotorTo(10);
    const Ref<GearBase> far = Put(Unit(), 0);
    EXPECT_TRUE(Troop(far).isAlone);
    // A piece that is not driven shows a bare 0, without the two decimals of a driven rate.
    EXPECT_EQ(RateText(far), "0/s");
    EXPECT_TRUE(far->imgWarning->IsActive());
    // A lone gear beside a lone motor contact shows its base rate and keeps its cycle.
    const Ref<GearBase> near = Put(Unit(2, 0.13f), 11);
    const int cycle = Troop(near).nextRotate;
    EXPECT_EQ(Troop(near).touchPoint, 1);
    EXPECT_EQ(RateText(near), "0.13/s");
    EXPECT_EQ(Troop(near).nextRotate, cycle);
}

TEST_F(BoardTest, ItemGearsOnEverySideOfTheMotorDriveWithoutAWarningAndALoneSupportWarns) {
    Build();
    MoveMotorTo(10);
    // Alone beside the motor, above it, with a support nearby that feeds nothing.
    const Ref<GearBase> above = Put(Item(), 6);
    const Ref<GearBase> support = Put(Support(), 1);
    EXPECT_TRUE(support->imgWarning->IsActive());
    EXPECT_FALSE(above->imgWarning->IsActive());
    EXPECT_EQ(RateText(above), "0.34/s");
    std::vector<Ref<GearBase>> items{above};
    // Then one on every side.
    for (const int knot : {14, 9, 11}) items.push_back(Put(Item(1 + knot % 3), knot));
    board->UpdateStat();
    Wait(0.3f);
    // With all four sides taken, each item still has one contact and the same 0.34/s that the
    // first one had alone: neighbouring items do not raise each other's rate.
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(fmt::format("item {}", i));
        EXPECT_FALSE(items[i]->imgWarning->IsActive());
        EXPECT_FALSE(Troop(items[i]).isAlone);
        EXPECT_EQ(Troop(items[i]).touchPoint, 1);
        EXPECT_EQ(RateText(items[i]), "0.34/s");
    }
}

TEST_F(BoardTest, OnlyCompletedCyclesOfAWaveSpawnAndTheFillRises) {
    Build();
    MoveMotorTo(10);
    const Ref<SpawnListener> allies = Listen(EventCMD::SPAWN_ALLY);
    const Ref<GearBase> unit = Put(Unit(3, 0.25f), 9);
    // With the motor's collisions paused, the nextLevel calls below are what advances the unit, so
    // the turns can be counted exactly.
    Motor()->pauseCollide = true;
    GearItem& troop = Troop(unit);
    ASSERT_EQ(troop.nextRotate, 4);
    // Four finished turns would fill a cycle of 4, but no wave is running yet, so nothing may
    // spawn.
    for (int i = 0; i < 4; ++i) troop.nextLevel(1, true);
    EXPECT_TRUE(allies->heard.empty());

    board->StartGame();
    Wait(0.6f);
    ASSERT_TRUE(board->gameStart);
    // The turns made before the wave must not count towards the cycle measured next.
    troop.nRotate = 0;
    std::vector<float> fills;
    for (int i = 0; i < 3; ++i) {
        // A turn that is only half done moves neither the cycle nor the spawn; the call with true
        // completes it. Three completed turns of 4 give fills of 1/4, 2/4 and 3/4, which floats
        // hold exactly, so they can be compared with ==.
        troop.nextLevel(0.5f, false);
        troop.nextLevel(1, true);
        fills.push_back(troop.troopSprite->fill);
    }
    EXPECT_EQ(fills, (std::vector{0.25f, 0.5f, 0.75f}));
    EXPECT_TRUE(allies->heard.empty());
    // The fourth completed turn closes the cycle and raises exactly one spawn, carrying the unit's
    // id and the place of its knot.
    troop.nextLevel(1, true);
    ASSERT_EQ(allies->heard.size(), 1u);
    EXPECT_EQ(allies->heard[0].id, 3);
    EXPECT_EQ(Vec2(allies->heard[0].pos), KnotAt(9));
}

TEST_F(BoardTest, TheMotorDrivesAWholeWaveOfSpawns) {
    Build();
    MoveMotorTo(10);
    const Ref<SpawnListener> items = Listen(EventCMD::SPAWN_ITEM);
    Put(Item(1, 1), 9);
    board->StartGame();
    Wait(10);
    // A turn takes about 1.25 s with its slowdown, and the cycle three turns.
    EXPECT_GE(items->heard.size(), 2u);
    for (const InputEventSpawnItem& shot : items->heard) EXPECT_EQ(shot.id, 1);
}

TEST_F(BoardTest, ASpecialUnitSpawnsOnceAWaveUntilTheNextOffers) {
    Build();
    MoveMotorTo(10);
    const Ref<SpawnListener> allies = Listen(EventCMD::SPAWN_ALLY);
    GearItem& special = Troop(Put(Special(5), 9));
    Motor()->pauseCollide = true;
    board->StartGame();
    Wait(0.6f);
    // Enough turns for three cycles, of which only the first may spawn. After it doOnce and the
    // lock hold the piece until the wave has ended and the next offers are out.
    for (int i = 0; i < 3 * special.nextRotate; ++i) special.nextLevel(1, true);
    EXPECT_EQ(allies->heard.size(), 1u);
    EXPECT_TRUE(special.doOnce);
    EXPECT_TRUE(special.gearLock->IsActive());
    ManagerEvent::RaiseEvent(EventCMD::END_WAVE);
    Wait(3.1f);
    EXPECT_FALSE(special.doOnce);
    EXPECT_FALSE(special.gearLock->IsActive());
}

TEST_F(BoardTest, TheWaveBonusCountsTheBestOrdinaryUnit) {
    Build();
    MoveMotorTo(10);
    EXPECT_EQ(board->GetUnitGearCount(), 0);
    Put(Special(5), 9);
    EXPECT_EQ(board->GetUnitGearCount(), 0);
    Put(Unit(1), 11);
    EXPECT_EQ(board->GetUnitGearCount(), 1);
    // A unit whose group wraps three sides of the motor.
    Put(Unit(2), 6);
    Put(Support(), 7);
    Put(Support(), 15);
    Put(Support(), 14);
    board->UpdateStat();
    Wait(0.3f);
    // Two ordinary units are on the board by now, yet the result is 3: it follows the motor
    // contacts of the best group, not the number of units.
    EXPECT_EQ(board->GetUnitGearCount(), 3);
}

TEST_F(BoardTest, APooledPieceStartsItsNextOfferClean) {
    Build();
    MoveMotorTo(10);
    GearItem& special = Troop(Put(Special(5), 9));
    // Every field that a battle can leave behind is dirtied by hand before the piece is switched
    // off and offered again.
    special.doOnce = true;
    special.nRotate = 3;
    special.gearLock->SetActive(true);
    special.isLockItem = true;
    special.SetActive(false);
    board->GenerateItem({Unit(1, 0.5f)});
    const Ref<GearBase> again = board->listGearPrepare[0]->GetComponent<GearBase>();
    // Without the same object coming back, the checks below would pass on a fresh piece and prove
    // nothing about reuse.
    ASSERT_EQ(again, Ref<GearBase>(&special));
    EXPECT_FALSE(special.doOnce);
    EXPECT_EQ(special.nRotate, 0);
    // The new offer's rate of 0.5 replaces the special's own cycle: 1 / 0.5 is 2 turns.
    EXPECT_EQ(special.nextRotate, 2);
    EXPECT_FALSE(special.gearLock->IsActive());
    EXPECT_FALSE(special.isLockItem);
}

TEST_F(BoardTest, TheWaveCycleSlidesTheBoardAndRevealsNewOffers) {
    Build();
    const Ref<SpawnListener> starts = Listen(EventCMD::START_WAVE);
    // The second click falls while the first is still starting the wave, and must not start
    // another: one START_WAVE is expected.
    shop->BattleClick();
    shop->BattleClick();
    Wait(0.6f);
    EXPECT_EQ(starts->count, 1);
    EXPECT_FLOAT_EQ(board->gameBoard->LocalPosition().y, board->boardPosY);
    EXPECT_FALSE(board->trashRenderer->node().IsActive());
    ManagerEvent::RaiseEvent(EventCMD::END_WAVE);
    // The flag goes up with the event itself. The board has slid back to the shop height by 2.6 s,
    // but the flag is down and the battle button back only after a further 2 s.
    EXPECT_TRUE(board->waitForNextTurn);
    Wait(2.6f);
    EXPECT_FLOAT_EQ(board->gameBoard->LocalPosition().y, GearManager::kShopHeight);
    EXPECT_TRUE(board->trashRenderer->node().IsActive());
    Wait(2);
    EXPECT_FALSE(board->waitForNextTurn);
    EXPECT_TRUE(shop->btnBattle->node().IsActive());
}

}  // namespace cog
