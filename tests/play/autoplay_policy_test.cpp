/*
 * Tests the automatic player's choices, first on hand-built boards and then in the running game.
 * The shop tests fill a BoardView with knots, pieces and offers, ask NextMove or WantsReroll for a
 * decision, and turn a move's end point back into a knot index to judge it. The visit tests write
 * save data first, let Autoplayer play from the start scene through one visit home, then read the
 * live SaveGame data and the player's tally. Many numbers depend on each other, such as coins on
 * prices and gear ids on their order in the save.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/autoplayer.h"
#include "autoplay/shop_policy.h"
#include "game/data/data_build.h"
#include "play/battle_play.h"

namespace cog {
namespace {

constexpr int kRows = 6, kColumns = 4;
constexpr float kSpacing = 150;
/// The motor of these boards stands in row 3, column 2, as in the first battle.
constexpr int kMotorRow = 3, kMotorColumn = 2;

// Row 5 ends at y = 607 + 5 * 150 = 1357, above the offers' 1579, so a move's start point tells a
// board piece from an offer.
Vec2 KnotPoint(int row, int column) { return {315 + column * kSpacing, 607 + row * kSpacing}; }

// Knots are stored row by row, so a knot's index is row * 4 + column and the motor's is 3 * 4 + 2
// = 14. The motor is recorded as an index and not as a piece.
BoardView EmptyBoard() {
    BoardView view;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            view.knots.push_back({row, column, KnotPoint(row, column)});
    }
    // The lookup needs the knots, so it has to follow the loop.
    view.motorKnot = *view.KnotAt(kMotorRow, kMotorColumn);
    return view;
}

// The result of KnotAt is dereferenced unchecked, so row must be 0 to 5 and column 0 to 3.
void Put(BoardView& view, PieceKind kind, int id, int level, int row, int column) {
    view.pieces.push_back({kind, id, level, *view.KnotAt(row, column), false, KnotPoint(row, column)});
}

// Offers share one height and differ in x; tests recognise the chosen offer by that point, so
// offers shown together need different x values.
Offer OfferOf(PieceKind kind, int id, int level, int price, float x) {
    return {kind, id, level, price, false, {x, 1579}};
}

/// The knot a drop lands on, or -1 when it lands on none.
int Target(const BoardView& view, const BoardMove& move) {
    for (int knot = 0; knot < static_cast<int>(view.knots.size()); ++knot) {
        // The comparison is exact and goes through DropPointFor, because a move ends at the drop
        // point for a knot and not at the knot's own point.
        if (DropPointFor(view.knots[knot].at) == move.to) return knot;
    }
    return -1;
}

TEST(CarelessShop, BuysOnlyWhatItCanAffordAndDropsItBesideTheMotor) {
    BoardView view = EmptyBoard();
    view.offers = {OfferOf(PieceKind::Unit, 1, 1, 14, 290), OfferOf(PieceKind::Support, 1, 1, 30, 530)};
    std::mt19937 random(7);
    // The view stays the same while the generator advances, so the rules must hold for twenty
    // different draws and not for one lucky one.
    for (int i = 0; i < 20; ++i) {
        const std::optional<BoardMove> move = NextMove(Policy::Careless, view, 20, random);
        ASSERT_TRUE(move);
        EXPECT_EQ(move->from, view.offers[0].at);
        const KnotSpot& knot = view.knots[Target(view, *move)];
        // One row and one column either way allows diagonals too: rows 2 to 4 and columns 1 to 3,
        // less the motor's own knot.
        EXPECT_LE(std::abs(knot.row - kMotorRow), 1);
        EXPECT_LE(std::abs(knot.column - kMotorColumn), 1);
        EXPECT_NE(Target(view, *move), view.motorKnot);
    }
    // One coin short of the cheapest offer, the unit at 14.
    EXPECT_FALSE(NextMove(Policy::Careless, view, 13, random));
    view.offers[0].byAd = true;
    // 29 coins would cover the unit's 14 but are one short of the support's 30, so the ad mark
    // alone rules out the unit.
    EXPECT_FALSE(NextMove(Policy::Careless, view, 29, random)) << "an ad offer is never taken";
}

/// Fills every free knot with units of their own, which never merge.
void CloseIn(BoardView& view) {
    // Ids run from 50 to 73, one for each knot, clear of the small ids used by the cases, so a
    // filler is no twin of an offer or of another piece.
    constexpr int kFillerId = 50;
    for (int knot = 0; knot < static_cast<int>(view.knots.size()); ++knot) {
        // Pieces already placed keep their knots, so a test must put its own pieces down before
        // closing the board.
        if (view.IsFree(knot))
            view.pieces.push_back({PieceKind::Unit, kFillerId + knot, 1, knot, false, view.knots[knot].at});
    }
}

TEST(ThoughtfulShop, ChoosesItsMoveByWhatTheBoardHolds) {
    struct Case {
        const char* what;
        std::vector<std::tuple<PieceKind, int, int, int, int>> board;  // kind, id, level, row, column
        bool closedIn;
        std::vector<Offer> offers;
        float coins;
        // The start point identifies what is moved: an offer's place in the strip, or a knot when
        // a board piece is dragged.
        Vec2 from;
        int row, column;
        // Stands last with a default so that cases in which home levels play no part can leave it
        // out.
        Roster roster = {};
    };
    const Offer unit = OfferOf(PieceKind::Unit, 2, 1, 14, 290);
    // Shares x = 530 with the cannon, so the two must not appear in one case: the start point
    // could not tell them apart.
    const Offer support = OfferOf(PieceKind::Support, 1, 2, 10, 530);
    const Offer dart = OfferOf(PieceKind::Item, 1, 1, 18, 770);
    const Offer cannon = OfferOf(PieceKind::Unit, 4, 1, 22, 530);
    // Unit 2 has level 3 here and unit 4 level 2, so the cheaper unit 2 wins. The case with {4, 0,
    // 3, 2} changes just the second entry, and 0 against 2 turns the choice to the cannon.
    const Roster levelled{{4, 3, 3, 2}};
    // Expected knots follow from the motor at row 3, column 2. With all four of its sides taken,
    // row 2, column 1 is next because it touches both the piece above the motor and the one to its
    // left. In the free merge, the support in row 5 is three steps from the motor and the one in
    // row 3 is one step, so the former travels.
    const std::vector<Case> cases = {
        {"the first fighter goes beside the motor", {}, false, {support, unit}, 30, unit.at, 2, 2},
        {"an empty lane takes a soldier before a dearer gun, the one levelled most at home",
         {},
         false,
         {dart, cannon, unit},
         30,
         unit.at,
         2,
         2,
         levelled},
        {"a soldier that the roster has not seen counts as the least levelled",
         {},
         false,
         {cannon, unit},
         30,
         cannon.at,
         2,
         2,
         Roster{{4, 0, 3, 2}}},
        {"guns stand in for a soldier while none is offered", {}, false, {support, dart}, 30, dart.at, 2, 2},
        {"the dearest fighter comes first, beside the motor, and a twin waits while there is room",
         {{PieceKind::Item, 1, 1, 2, 2}, {PieceKind::Unit, 1, 1, 4, 2}},
         false,
         {unit, dart},
         30,
         dart.at,
         3,
         1,
         levelled},
        {"the chain grows from the motor, joining two sides",
         {{PieceKind::Unit, 1, 1, 2, 2},
          {PieceKind::Unit, 3, 1, 3, 1},
          {PieceKind::Item, 4, 1, 3, 3},
          {PieceKind::Item, 5, 1, 4, 2}},
         false,
         {unit},
         30,
         unit.at,
         2,
         1},
        {"a full board takes an offered item into its twin",
         {{PieceKind::Item, 1, 1, 0, 0}},
         true,
         {unit, dart},
         30,
         dart.at,
         0,
         0},
        {"a full board merges its equal supports for free, the further onto the nearer",
         {{PieceKind::Support, 0, 2, 3, 1}, {PieceKind::Support, 0, 2, 5, 1}},
         true,
         {support},
         0,
         KnotPoint(5, 1),
         3,
         1},
        {"a full board takes an offered support into the support of its level",
         {{PieceKind::Support, 0, 2, 3, 1}},
         true,
         {support},
         10,
         support.at,
         3,
         1},
    };
    std::mt19937 random(1);
    for (const Case& test : cases) {
        BoardView view = EmptyBoard();
        for (const auto& [kind, id, level, row, column] : test.board) Put(view, kind, id, level, row, column);
        // Closing in comes after the case's own pieces, which would otherwise find their knots
        // taken by fillers.
        if (test.closedIn) CloseIn(view);
        view.offers = test.offers;
        const std::optional<BoardMove> move =
            NextMove(Policy::Thoughtful, view, test.coins, random, test.roster);
        // Stops the whole test at the first case without a move, since the lines below dereference
        // it.
        ASSERT_TRUE(move) << test.what;
        EXPECT_EQ(move->from, test.from) << test.what;
        // A drop that hits no knot gives -1, which equals no knot index and so fails here too.
        EXPECT_EQ(Target(view, *move), *view.KnotAt(test.row, test.column)) << test.what;
    }
}

TEST(ThoughtfulShop, StopsWhenNothingIsAffordableOrMergesAndTheChainIsClosedIn) {
    BoardView view = EmptyBoard();
    // Same id and same level, so the pair would be a merge but for the level they have reached.
    Put(view, PieceKind::Support, 0, 8, 2, 2);
    Put(view, PieceKind::Support, 0, 8, 3, 1);
    view.offers = {OfferOf(PieceKind::Unit, 2, 1, 14, 290)};
    std::mt19937 random(1);
    // The board still has room here, so the price alone, 14 against 13 coins, stops the purchase.
    EXPECT_FALSE(NextMove(Policy::Thoughtful, view, 13, random)) << "too dear";
    CloseIn(view);
    // With 100 coins money is no longer the limit; what remains is the lack of a free knot and of
    // a merge.
    EXPECT_FALSE(NextMove(Policy::Thoughtful, view, 100, random))
        << "a full board has no knot for the unit, and supports of level 8 merge no more";
}

TEST(ThoughtfulShop, PaysForNewOffersOnlyWhenNoneIsAFighterOrTheLaneWantsASoldierItCouldStillBuy) {
    // The cases turn on what is left after paying: 19 - 5 = 14 is enough to hope for a fighter, 18
    // - 5 = 13 is not.
    constexpr int kRerollPrice = 5;
    const Offer support = OfferOf(PieceKind::Support, 1, 1, 10, 290);
    // Dearer than the 19 coins of its case on purpose: a fighter on offer holds back the reroll
    // even when it cannot be bought yet.
    const Offer soldier = OfferOf(PieceKind::Unit, 1, 1, 30, 530);
    const Offer dart = OfferOf(PieceKind::Item, 1, 1, 16, 530);
    Offer adSoldier = OfferOf(PieceKind::Unit, 2, 1, 14, 770);
    // Its price of 14 is within reach of 19 coins, yet the first case still expects a reroll, so
    // an ad offer does not count as a fighter on offer.
    adSoldier.byAd = true;
    struct Case {
        const char* what;
        std::vector<Offer> offers;
        float coins;
        bool closedIn;
        Policy policy;
        bool rerolls;
        bool soldierInLane = false;
    };
    const Case cases[] = {
        {"only supports, coins for a fighter after paying",
         {support, adSoldier},
         19,
         false,
         Policy::Thoughtful,
         true},
        {"a fighter is offered, dear as it is", {support, soldier}, 19, false, Policy::Thoughtful, false},
        {"too few coins left for a fighter", {support}, 18, false, Policy::Thoughtful, false},
        {"no room on the chain", {support}, 40, true, Policy::Thoughtful, false},
        {"a careless player never rerolls", {support}, 40, false, Policy::Careless, false},
        {"only a gun while the lane has no soldier", {support, dart}, 19, false, Policy::Thoughtful, true},
        {"only a gun, with a soldier in the lane",
         {support, dart},
         19,
         false,
         Policy::Thoughtful,
         false,
         true},
    };
    for (const Case& c : cases) {
        BoardView view = EmptyBoard();
        // Goes in before the board is closed, so that its knot is still free.
        if (c.soldierInLane) Put(view, PieceKind::Unit, 1, 1, 2, 2);
        if (c.closedIn) CloseIn(view);
        view.offers = c.offers;
        EXPECT_EQ(WantsReroll(c.policy, view, c.coins, kRerollPrice), c.rerolls) << c.what;
    }
    // Coins and room are ample and nothing is offered, so the zero price must be what holds the
    // reroll back.
    EXPECT_FALSE(WantsReroll(Policy::Thoughtful, EmptyBoard(), 40, 0)) << "no price read from the button";
}

using Varn::SaveGame;

/// A returning player of the third chapter, past every lesson, with the second stage's first two chests
/// earned, a cork popper of level 1 in hand, blueprints, coins and gems for one gold chest.
class HomeVisit : public BattlePlay {
protected:
    // Must equal the "gem" amount saved in the constructor, since the tests compare the balance
    // with it.
    static constexpr float kGems = 150;
    static constexpr int kStage = 2;

    // In the chest lists 0 is not yet earned, 1 is earned and waiting, and 2 is taken. The base
    // constructor restarts the engine first, and these saves follow before Visit starts to play.
    HomeVisit()
        : BattlePlay(R"({"tut": 13, "tutHp": 2, "ChapterCurrent": 3, "ChapterSelect": 3,
                         "isShowGearItemFirstTime": 2, "isShowUnitSpecialFirstTime": 2,
                         "listStateRewardLevel": [{"listIsReward": [2, 2, 2]}, {"listIsReward": [1, 1, 0]},
                                                  {"listIsReward": [0, 0, 0]}]})") {
        Storage::Saves().SetText("DataCurrency", R"({"gem": 150, "coin": 600})");
        // The equipped list holds gear ids, not definitions. Id 0 is a real piece, so an empty
        // slot is written as -1.
        Storage::Saves().SetText("DataGear", R"({"listGearCollect": [{"id": 0, "idGearDef": 1, "level": 1}],
                                                 "listGearEqiup": [0, -1, -1, -1],
                                                 "listNumberPrint": [20, 20, 20, 20]})");
    }

    /// Plays from the start scene through one visit home, up to its Play button.
    Autoplayer Visit(Policy policy) {
        AutoplayOptions options;
        options.policy = policy;
        options.oneVisitHome = true;
        Autoplayer player(*play, options, lines);
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and this
        // function must hand back the player.
        EXPECT_EQ(player.Run(), AutoplayEnd::LeftHome) << player.Reason();
        return player;
    }

    static const std::vector<int>& StageChests() {
        // Stages count from 1 and the list from 0. The reference points into the live save, so it
        // shows the state after the visit.
        return SaveGame::dataInGame.listStateRewardLevel.at(kStage - 1).listIsReward;
    }

    // Belongs to the fixture so that the stream outlives the player that Visit returns.
    std::ostringstream lines;
};

TEST_F(HomeVisit, TheThoughtfulPlayerTakesTheEarnedChestsOpensAGoldChestAndUpgradesItsGearByTouch) {
    const Autoplayer player = Visit(Policy::Thoughtful);
    EXPECT_EQ(StageChests(), (std::vector<int>{2, 2, 0})) << "the earlier stage's earned chests are taken";
    EXPECT_EQ(SaveGame::dataInGame.ChapterSelect, 3) << "and the newest stage is shown again for Play";
    EXPECT_EQ(player.Tally().goldChests, 1);
    // The save starts with one piece, so a second must have come from the visit.
    EXPECT_GE(SaveGame::dataGearGroup.listGearCollect.size(), 2u) << "the gold chest's gear is in hand";
    EXPECT_LT(SaveGame::dataCurrencyGroup.Gem(), kGems);
    EXPECT_GE(player.Tally().gearUpgrades, 1);
    const auto& slots = SaveGame::dataGearGroup.listGearEqiup;
    const bool raised = std::ranges::any_of(slots, [](int id) {
        const DataGearPiece* piece = SaveGame::dataGearGroup.GetGearById(id);
        // The null check covers slots whose id finds no piece; the worn gear started at level 1,
        // so anything above it was upgraded.
        return piece && piece->level > 1;
    });
    EXPECT_TRUE(raised) << "an equipped piece was upgraded";
    EXPECT_EQ(player.Tally().silverChests, 0) << "there is no key";
}

/// The same player with a gear of each slot but the head's: a common cork popper worn in the gun slot, and
/// owned, in this order, a better common gun, a rarer but weaker gun, fifteen work goggles with a rarer
/// monocle among them, and last, beyond the first screen of the grid, an epic coat.
class GearChoice : public HomeVisit {
protected:
    // Runs after the HomeVisit constructor and replaces its currency and gear texts, so kGems does
    // not describe this player.
    GearChoice() {
        // No gold chest, whose gear would join the choice.
        Storage::Saves().SetText("DataCurrency", R"({"gem": 0, "coin": 600})");
        std::string owned = R"({"id": 0, "idGearDef": 1, "level": 1}, {"id": 1, "idGearDef": 11, "level": 3},
                               {"id": 2, "idGearDef": 22, "level": 1})";
        int id = 3;
        // Gives ids 3 to 17 with levels cycling 1, 2, 3. The monocle at i = 9 gets id 12 and level
        // 1, so goggles of higher level compete with it.
        for (int i = 0; i < 15; ++i, ++id) {
            const int definition = i == 9 ? kMonocle : kWorkGoggles;
            owned +=
                fmt::format(R"(, {{"id": {}, "idGearDef": {}, "level": {}}})", id, definition, 1 + i % 3);
        }
        // After the loop id is 18, which kEpicCoatId repeats; changing the number of goggles means
        // changing that constant.
        owned += fmt::format(R"(, {{"id": {}, "idGearDef": {}, "level": 1}})", id, kEpicCoat);
        Storage::Saves().SetText("DataGear", fmt::format(R"({{"listGearCollect": [{}],
                                                              "listGearEqiup": [0, -1, -1, -1],
                                                              "listNumberPrint": [0, 0, 0, 0]}})",
                                                         owned));
    }

    static constexpr int kWorkGoggles = 31, kMonocle = 37, kEpicCoat = 84;
    // These two are ids of owned pieces, unlike the constants above, which are gear definitions.
    static constexpr int kRarerGun = 2, kEpicCoatId = 18;
};

/// Rarer first, then the larger bonus: what the card shows.
std::pair<int, float> Worth(const DataGearPiece& piece) {
    const StatGear& row = DataBuild::Instance().GetStatGearById(piece.idGearDef);
    // The pair compares rarity first and the bonus only on a tie. Level 1 adds nothing to the
    // base, and level 3 adds the increase twice.
    return {row.rarity, row.baseStat + row.upgradeIncrease * static_cast<float>(piece.level - 1)};
}

TEST_F(GearChoice, TheThoughtfulPlayerWearsTheBestGearOfEachSlotWhereverItLies) {
    const Autoplayer player = Visit(Policy::Thoughtful);
    const DataGearGroup& gear = SaveGame::dataGearGroup;
    const auto& worn = gear.listGearEqiup;
    ASSERT_EQ(worn.size(), 4u);
    EXPECT_EQ(worn[0], kRarerGun) << "an uncommon gun beats a common one with a larger bonus";
    EXPECT_EQ(worn[3], kEpicCoatId) << "the coat at the grid's end, reached by scrolling";
    for (int slot = 0; slot < 4; ++slot) {
        // The best piece is worked out afresh from the save, so the check does not rely on the
        // player's own ranking.
        const DataGearPiece* best = nullptr;
        for (const DataGearPiece& piece : gear.listGearCollect) {
            // Gear types count from 1 while slots count from 0.
            const bool ofSlot = DataBuild::Instance().GetStatGearById(piece.idGearDef).Type_Gear == slot + 1;
            if (ofSlot && (!best || Worth(piece) > Worth(*best))) best = &piece;
        }
        if (!best) {
            // The slot for which nothing is owned must stay empty.
            EXPECT_EQ(worn[slot], DataGearGroup::kEmptySlot) << "slot " << slot;
            continue;
        }
        const DataGearPiece* wearing = gear.GetGearById(worn[slot]);
        ASSERT_NE(wearing, nullptr) << "slot " << slot;
        // Compares worth and not id, so any of several equally good pieces will do.
        EXPECT_EQ(Worth(*wearing), Worth(*best)) << "slot " << slot << " wears " << wearing->id;
    }
    // Three slots have gear to change, so three swaps could do; the limit leaves room for a few
    // steps through better and better pieces.
    EXPECT_LE(player.Tally().gearEquipped, 10) << "no gear is put on and off again and again";
}

TEST_F(HomeVisit, TheCarelessPlayerGoesStraightBackToBattle) {
    const Autoplayer player = Visit(Policy::Careless);
    // The earned chests are still waiting, exactly as saved.
    EXPECT_EQ(StageChests(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(SaveGame::dataCurrencyGroup.Gem(), kGems);
    EXPECT_EQ(SaveGame::dataGearGroup.listGearCollect.front().level, 1);
    EXPECT_EQ(SaveGame::dataInGame.ChapterSelect, 3);
}

}  // namespace
}  // namespace cog
