/*
 * Checks the shared game rules: weighted draws, chest odds, spawn slots, shop offers, target picks
 * and path shaping. Most tests write a few table rows or save fields, call one rule and compare
 * the answer. Rules that draw at random are either run over their whole range of draws or repeated
 * until the expected spread shows. The profile fixture supplies the tables and the save groups
 * that the tests overwrite.
 */
#include "game/data/api_logic.h"

#include <gmock/gmock.h>

#include "engine/storage/storage.h"
#include "support/profile_test.h"

namespace cog {
namespace {

using namespace APILogic;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Varn::SaveGame;
using SharedRules = ProfileTest;

// The offer rules are templates that reach these fields by name, so renaming one breaks the calls
// below.
struct Offer {
    int id = 0;
    int price = 0;
    int level = 0;
    float baseFill = 0;
    float itemRadius = 0;
    bool isAdItem = false;
};

struct Fighter final : Component {
    int faction = 0;
    float hp = 0;
    float hpMax = 0;
    bool isBuffStrong = false;
};

// Feeds in each draw from 0 to 99 once, so the counts are exact percentages and no randomness is
// involved; at() throws on a position outside the weights.
std::vector<int> DrawsByPosition(const std::vector<float>& weights) {
    std::vector<int> counts(weights.size());
    for (int draw = 0; draw < 100; ++draw) ++counts.at(PositionOfDraw(weights, draw));
    return counts;
}

TEST_F(SharedRules, WeightsGetExactlyTheirShareAndTheRestFallsToTheFirst) {
    EXPECT_THAT(DrawsByPosition({0.2f, 0.3f, 0.5f}), ElementsAre(20, 30, 50));
    // Two weights of 0.4 cover 80 draws, and the 20 left over go to the first position: 40 + 20 =
    // 60.
    EXPECT_THAT(DrawsByPosition({0.4f, 0.4f}), ElementsAre(60, 40));
    EXPECT_THAT(DrawsByPosition({0, 1}), ElementsAre(0, 100));
    EXPECT_THAT(DrawsByPosition({0, 0}), ElementsAre(100, 0));
    // A chance of 0.9 percent never succeeds; if fractions counted, about 9 of 1000 rolls would.
    for (int roll = 0; roll < 1000; ++roll) ASSERT_TRUE(CheckPercent(100) && !CheckPercent(0.9f));
    // Asking for five of three elements gives each element once, with no repeats.
    EXPECT_THAT(GetRandomElements(std::vector{1, 2, 3}, 5), UnorderedElementsAre(1, 2, 3));
}

TEST_F(SharedRules, AFirstRateOfZeroMakesTheLayoutDrawUniform) {
    const auto layoutsDrawn = [](float firstRate, float secondRate) {
        // Both rows belong to wave 1 and roll 0, while the draw asks for roll 1, so it also relies
        // on the fallback to roll zero.
        Tables().listStatReroll1 = {{{1}, 0, 7, firstRate}, {{1}, 0, 8, secondRate}};
        std::set<int> ids;
        for (int roll = 0; roll < 50; ++roll) ids.insert(GetRandomIdRerollByWaveAndRolltime(1, 1));
        return ids;
    };
    // Layout 7 has rate 0 and is still drawn, because a first rate of zero turns the rates off;
    // with rates 1 and 0 only layout 7 comes.
    EXPECT_THAT(layoutsDrawn(0, 1), ElementsAre(7, 8));
    EXPECT_THAT(layoutsDrawn(1, 0), ElementsAre(7));
    EXPECT_THROW(GetRandomIdRerollByWaveAndRolltime(2, 1), DataError);
}

TEST_F(SharedRules, AChestStoresItsPieceAndKeepsTheOddsOfTheTenth) {
    // From a counter of 8 the first chest uses row 9 and gives definition 1. The next two both use
    // row 10, where only the second entry has a rate, and give definition 2. The stored counter
    // therefore stays at 9.
    Tables().listStatRateChestGold = {{9, 1, 1}, {10, 1, 0}, {10, 2, 1}};
    SaveGame::dataGearGroup.OpenChestTimeGold = 8;
    SaveGame::dataInGame.tut = 5;
    for (const int definition : {1, 2, 2}) EXPECT_EQ(GetRandomRewardChest(ChestType::kGold).id, definition);
    const auto stored = Storage::Saves().Get("DataGear", DataGearGroup{});
    EXPECT_EQ(stored.OpenChestTimeGold, 9);
    EXPECT_EQ(stored.OpenChestTimeSilver, 0);
    // Piece ids count up from 0 in order of creation, so the third piece is 2 and the next free id
    // is 3.
    EXPECT_EQ(stored.listGearCollect.at(2).id, 2);
    EXPECT_EQ(stored.idGearCurrent, 3);
}

TEST_F(SharedRules, GearSortsByTypeThenRarityAndKeepsTheOrderOfEquals) {
    std::vector<int> order;
    for (const auto& piece :
         SortGear({DataGearPiece(81), DataGearPiece(7), DataGearPiece(2), DataGearPiece(11)}))
        order.push_back(piece.idGearDef);
    // The outer two trade places, while 7 and 2 keep the order they came in; a sort that is not
    // stable could swap equals.
    EXPECT_THAT(order, ElementsAre(11, 7, 2, 81));
}

TEST_F(SharedRules, ASlotIsTurnedAwayFromUnitsOnTheBoard) {
    // Units 1 to 3 are unlocked and unit 4 is not. A slot starts with its kind and then its id: in
    // kind 2, unit 3 on the board gives way to the free unit 2, and with 1, 2 and 3 all placed the
    // slot falls back to 1_1_0_0 instead of offering unit 4. Kind 3 swaps 5 for 6 in the same way,
    // and kind 4 passes through unchanged.
    SaveGame::dataCharacterGroup.listLevelUnit = {1, 1, 1, 0};
    const std::tuple<std::string, std::vector<int>, std::string> cases[] = {{"2_3_0_1", {1, 3}, "2_2_0_1"},
                                                                            {"2_3_0_0", {1, 2}, "2_3_0_0"},
                                                                            {"2_1_0_0", {1, 2, 3}, "1_1_0_0"},
                                                                            {"3_5_0_0", {5}, "3_6_0_0"},
                                                                            {"3_5_0_1", {5, 6}, "1_1_0_0"},
                                                                            {"4_1_1_0", {1}, "4_1_1_0"},
                                                                            {"", {1}, ""}};
    for (const auto& [slot, board, expected] : cases) EXPECT_EQ(ValidateUnitSpawnSlot(slot, board), expected);
}

TEST_F(SharedRules, AnOfferThatCopiesABoardItemTakesAllOfItsFigures) {
    Tables().listStatItemGearSpawn[3].Radius = 3;
    std::map<int, int> timesOffered;
    for (int roll = 0; roll < 3000; ++roll) {
        // The starting figures match no copied row, so a field that the copy forgets shows up as
        // 77, 3, 0.9 or 99.
        Offer offer{.id = 9, .price = 77, .level = 3, .baseFill = 0.9f, .itemRadius = 99};
        CheckRandomItemGear(offer, 2, 5);
        ++timesOffered[offer.id];
        if (offer.id == 9) continue;
        const StatWeapon& row = Tables().GetItemGear(offer.id, 1);
        ASSERT_EQ(std::tuple(offer.level, offer.price, offer.baseFill, offer.itemRadius),
                  std::tuple(1, row.PriceItem, row.BaseFill, row.Radius));
    }
    // Item 2 is copied half of the time and item 5 in about 33 percent of the remaining rolls:
    // 1500 * 0.33 = 495. The margins are over three standard deviations wide.
    EXPECT_NEAR(timesOffered[2], 1500, 100);
    EXPECT_NEAR(timesOffered[5], 495, 70);
}

TEST_F(SharedRules, SeveralAdMarksBecomeOneOnTheFirstOfTheDearestOffers) {
    const auto marksAfter = [](std::vector<Offer> offers) {
        CheckAdsItemGear(offers);
        std::string marks;
        for (const Offer& offer : offers) marks += offer.isAdItem ? 'x' : '-';
        return marks;
    };
    // With two marks, the one that remains goes to the first offer priced 50, even though that
    // offer had none. A single mark stays where it is, even beside a dearer offer.
    EXPECT_EQ(marksAfter({{.price = 30, .isAdItem = true}, {.price = 50}, {.price = 50, .isAdItem = true}}),
              "-x-");
    EXPECT_EQ(marksAfter({{.price = 30, .isAdItem = true}, {.price = 50}}), "x-");
}

TEST_F(SharedRules, TargetPicksTakeTheNearestTheMostHurtOrTheFirstUnstrengthened) {
    // The first entry is a plain component and no Fighter, so the picks must skip what lacks the
    // wanted type.
    std::vector<Ref<Component>> found{Add<Component>()};
    const auto add = [&](int faction, float x, float hp, float hpMax) {
        const Ref<Fighter> unit = Add<Fighter>();
        unit->node().SetPosition(Vec2(x, 0));
        unit->faction = faction;
        unit->hp = hp;
        unit->hpMax = hpMax;
        found.push_back(unit);
        return unit.Get();
    };
    // This unit is both at the origin and nearly dead, so it would win two of the picks if its
    // faction were not filtered out.
    add(1, 0, 1, 100);
    add(0, 5, 10, 20)->isBuffStrong = true;
    const Fighter* hurt = add(0, 4, 30, 100);
    const Fighter* near = add(0, 1, 5, 5);
    EXPECT_EQ(GetEnemyClosest<Fighter>(found, 0, {}).Get(), near);
    // Hurt is measured as a share: 30 of 100 is lower than 10 of 20 or 5 of 5, although 5 is the
    // smallest number of hit points.
    EXPECT_EQ(GetEnemyLowestHp<Fighter>(found, 0).Get(), hurt);
    EXPECT_EQ(GetEnemyToBuffStrong<Fighter>(found, 0).Get(), hurt);
    EXPECT_FALSE(GetEnemyLowestHp<Fighter>(found, 2));
}

TEST(TableNumbers, TakeADecimalCommaAndNoPoint) {
    EXPECT_EQ(ConvertStringCommaToFloat(" -1,25 "), -1.25f);
    for (const char* text : {"1.25", "", "1,2,3", "0-2"})
        EXPECT_FALSE(ConvertStringCommaToFloat(text)) << text;
}

TEST_F(SharedRules, AnOffsetPathSwaysSidewaysAndKeepsItsGoal) {
    const auto line = GetSampledPoints([](float t) { return Vec3(4 * t, 0, 0); }, 2);
    const auto path = GenerateOffsetPath(line, 0.5f, 1);
    ASSERT_EQ(path.size(), 3u);
    // The path comes back from the far end of the line to its start, so the goal is the last point
    // and stays exactly at zero; only the middle point is moved, by at most 0.5.
    EXPECT_EQ(path[0].x, 4);
    EXPECT_NE(path[1].z, 0);
    EXPECT_NEAR(path[1].z, 0, 0.5f);
    EXPECT_EQ(path[2], Vec3(0));
}

}  // namespace
}  // namespace cog
