#include <fmt/format.h>

#include "game/data/battle_stats.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/shop/gear_shop.h"
#include "play/battle_play.h"

namespace cog {
namespace {

using tolvane::GearBase;
using tolvane::GearManager;
using Varn::SaveGame;
using Varn::SupportGear;

/// A player past the board's tutorial, in the shop before the first wave of the first chapter, whose
/// first offers are always a unit and two level-1 supports.
class StripPlay : public BattlePlay {
protected:
    static constexpr int kUnitSlot = 0, kSupportSlot = 1, kOtherSupportSlot = 2;

    explicit StripPlay(Vec2 screen = {1080, 1920}) : BattlePlay(R"({"tut": 2})", screen) {}

    void ReachShop() {
        ReachBattle();
        ASSERT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 10));
        ASSERT_EQ(Slot(kUnitSlot).itemType, GearVisual::ItemType::UNIT);
        ASSERT_EQ(Slot(kSupportSlot).itemType, GearVisual::ItemType::SUPPORT);
        ASSERT_EQ(Slot(kOtherSupportSlot).itemType, GearVisual::ItemType::SUPPORT);
    }

    static GearManager& Board() { return *GearManager::instance; }
    static GearShop& Shop() { return *GearShop::instance; }
    static ShopItem& Slot(int slot) { return *Shop().shopItems.at(static_cast<std::size_t>(slot)); }
    static float Coins() { return StatCurrencyInGame::COIN(); }

    /// A knot beside the motor, `rows` and `columns` away from it.
    static Ref<tolvane::GearKnot> NearMotor(int rows, int columns) {
        const tolvane::GearKnot& motor = *Board().poolRotator.at(0)->currentKnot;
        return Board().KnotAt(motor.row + rows, motor.column + columns);
    }

    /// Where the finger lets go so that the piece it holds, which rides above it, lands on `world`.
    static Vec2 DropPoint(Vec2 world) {
        return Driver::ScreenPoint(world - Vec2(0, GearManager::kHoldAboveFinger));
    }
    static Vec2 Where(const Node& node) { return Vec2(node.Position()); }

    void DragSlotTo(int slot, const Node& to) {
        driver->Drag(Driver::ScreenPoint(Slot(slot).node()), DropPoint(Where(to)));
        Wait(0.5f);
    }
    void DragPieceTo(const GearBase& piece, Vec2 to) {
        driver->Drag(Driver::ScreenPoint(piece.node()), DropPoint(to));
        Wait(0.5f);
    }

    static Ref<GearBase> PieceOn(const Ref<tolvane::GearKnot>& knot) {
        const Ref<GearBase> piece = Board().GearOnKnot(knot);
        return piece && piece->type != GearBase::Type::Rotator ? piece : nullptr;
    }

    /// Presses a strip button once it is back after the slots' fly-in.
    void PressWhenShown(std::string_view name) {
        ASSERT_TRUE(driver->WaitUntil([name] { return Driver::CanPress(name); }, 5)) << name;
        driver->Press(name);
    }
};

TEST_F(StripPlay, GearsAreBoughtSwappedAndSoldByTouchAndABuyBeyondTheCoinsMayBeDeclined) {
    ReachShop();
    const Ref<tolvane::GearKnot> left = NearMotor(0, -1), above = NearMotor(-1, 0);
    DragSlotTo(kUnitSlot, left->node());
    const Ref<GearBase> unit = PieceOn(left);
    ASSERT_TRUE(unit);
    EXPECT_EQ(Coins(), StatCurrencyInGame::kStartingCoins - static_cast<float>(unit->refPrice));

    DragSlotTo(kSupportSlot, above->node());
    const Ref<GearBase> support = PieceOn(above);
    ASSERT_TRUE(support);
    EXPECT_EQ(Coins(), 0);
    // Too poor for the last offer: its drop asks for gems, and declining leaves everything as it was.
    DragSlotTo(kOtherSupportSlot, support->node());
    ASSERT_TRUE(Driver::CanPress("No thanks"));
    driver->Press("No thanks");
    Wait(1);
    EXPECT_EQ(support->GetComponent<SupportGear>()->level, 1);
    EXPECT_EQ(Board().listGearsOnBoad.size(), 2u);
    EXPECT_FALSE(Board().gameFreeze);

    // A board piece dropped on another swaps places with it.
    DragPieceTo(*unit, Where(above->node()));
    EXPECT_EQ(PieceOn(above), unit);
    EXPECT_EQ(PieceOn(left), support);

    // The bin pays its price once the coins have flown to the counter.
    DragPieceTo(*support, Where(*Board().trashBin));
    Wait(2);
    EXPECT_EQ(Coins(), static_cast<float>(Board().trashPrice));
    EXPECT_FALSE(PieceOn(left));
    EXPECT_EQ(Board().listGearsOnBoad, std::vector<Ref<GearBase>>{unit});
}

/// The same on each shape of screen.
class ScreenStripPlay : public StripPlay, public testing::WithParamInterface<Vec2> {
protected:
    ScreenStripPlay() : StripPlay(GetParam()) {}
};

// The held gear rides above the finger, exactly as far below the next knot up as the drop reaches.
TEST_P(ScreenStripPlay, AGearDroppedWithTheFingerOnAKnotLandsThere) {
    ReachShop();
    const Ref<tolvane::GearKnot> above = NearMotor(-1, 0);
    driver->Drag(Driver::ScreenPoint(Slot(kUnitSlot).node()), Driver::ScreenPoint(above->node()));
    Wait(1);
    const Ref<GearBase> unit = PieceOn(above);
    ASSERT_TRUE(unit) << "landed elsewhere";
    EXPECT_FALSE(unit->imgWarning->IsActive());
    EXPECT_EQ(unit.As<tolvane::GearItem>()->touchPoint, 1);

    // And so on every other knot, the piece moved about the board.
    for (const Ref<tolvane::GearKnot>& knot : Board().poolKnots) {
        if (!knot || Board().GearOnKnot(knot)) continue;
        driver->Drag(Driver::ScreenPoint(unit->node()), Driver::ScreenPoint(knot->node()));
        Wait(0.3f);
        EXPECT_EQ(unit->currentKnot, knot) << "row " << knot->row << ", column " << knot->column;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenStripPlay,
                         testing::Values(Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1440, 1920}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

TEST_F(StripPlay, EqualSupportsMergeIntoOneOfTheNextLevel) {
    ReachShop();
    const float prices =
        static_cast<float>(Slot(kSupportSlot).currentPrice + Slot(kOtherSupportSlot).currentPrice);
    const Ref<tolvane::GearKnot> below = NearMotor(1, 0);
    DragSlotTo(kSupportSlot, below->node());
    const Ref<GearBase> support = PieceOn(below);
    ASSERT_TRUE(support);
    DragSlotTo(kOtherSupportSlot, support->node());
    EXPECT_EQ(support->GetComponent<SupportGear>()->level, 2);
    EXPECT_EQ(Board().listGearsOnBoad.size(), 1u);
    EXPECT_EQ(Coins(), StatCurrencyInGame::kStartingCoins - prices);
    // The spent offer's slot takes no more touches until the next offers.
    EXPECT_FALSE(Driver::CanPress("Strip/Slot2"));
}

TEST_F(StripPlay, ARefreshCostsCoinsAndWithoutThemGemsOrNothing) {
    ReachShop();
    constexpr int kGemsForARefresh = 10;
    const float refresh = static_cast<float>(Shop().refreshCoin);
    int rolls = GamePlayManager::rollTime;
    while (Coins() >= refresh) {
        PressWhenShown("Refresh");
        EXPECT_EQ(GamePlayManager::rollTime, ++rolls);
    }
    const float coins = Coins();
    EXPECT_EQ(coins, StatCurrencyInGame::kStartingCoins - refresh * 4);

    // Short of coins, the player may pay in gems.
    SaveGame::dataCurrencyGroup.SetGem(kGemsForARefresh);
    PressWhenShown("Refresh");
    ASSERT_TRUE(Driver::CanPress("Buy"));
    EXPECT_TRUE(Board().gameFreeze);
    EXPECT_EQ(GamePlayManager::rollTime, rolls);
    driver->Press("Buy");
    Wait(1);
    EXPECT_EQ(GamePlayManager::rollTime, ++rolls);
    EXPECT_EQ(SaveGame::dataCurrencyGroup.Gem(), 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Board().gameFreeze);

    // With neither, the offers stay.
    PressWhenShown("Refresh");
    EXPECT_TRUE(Driver::Shows("Not enough gems"));
    driver->Press("No thanks");
    Wait(1);
    EXPECT_EQ(GamePlayManager::rollTime, rolls);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Board().gameFreeze);
    EXPECT_TRUE(driver->WaitUntil([] { return Driver::CanPress("Battle"); }, 3));
}

TEST_F(StripPlay, MoreCoinsPaysOnlyForAWatchedAd) {
    ReachShop();
    Run("service rewarded close");
    PressWhenShown("MoreStar");
    Wait(3);
    EXPECT_EQ(Coins(), StatCurrencyInGame::kStartingCoins);
    EXPECT_TRUE(Driver::CanPress("MoreStar")) << "an ad closed early leaves the offer open";

    Run("service rewarded reward");
    driver->Press("MoreStar");
    Wait(3);
    EXPECT_EQ(Coins(), StatCurrencyInGame::kStartingCoins + GearShop::kMoreStarCoins);
    EXPECT_FALSE(Driver::CanPress("MoreStar")) << "once a reveal";
}

/// Offers that a later wave's roll may give: a gear taken by ad, in place of the first offers.
class AdOfferPlay : public StripPlay {
protected:
    void OfferAdSupport() {
        const ShopItemData adSupport{
            .itemType = GearVisual::ItemType::SUPPORT, .id = 1, .price = 20, .level = 2, .isAdItem = true};
        const std::vector<ShopItemData> offers{adSupport};
        Shop().mockData = offers;
        Shop().SetInfoItem(offers);
        Board().GenerateItem(offers);
        Shop().ItemMoveIn();
        Wait(1);
        ASSERT_TRUE(Slot(0).isAds);
    }
};

TEST_F(AdOfferPlay, AnAdGearIsPlacedForAWatchedAdAndGoesBackForOneClosedEarly) {
    ReachShop();
    OfferAdSupport();
    const Ref<tolvane::GearKnot> right = NearMotor(0, 1);

    Run("service rewarded close");
    DragSlotTo(0, right->node());
    ASSERT_TRUE(Driver::CanPress("Watch"));
    driver->Press("Watch");
    Wait(3);
    EXPECT_FALSE(PieceOn(right));
    EXPECT_TRUE(Board().listGearsOnBoad.empty());
    EXPECT_FALSE(Board().gameFreeze) << "the board is free again";
    EXPECT_EQ(Coins(), StatCurrencyInGame::kStartingCoins);

    Run("service rewarded reward");
    DragSlotTo(0, right->node());
    driver->Press("Watch");
    Wait(3);
    const Ref<GearBase> placed = PieceOn(right);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetComponent<SupportGear>()->level, 2);
    EXPECT_EQ(Coins(), StatCurrencyInGame::kStartingCoins) << "an ad gear costs no coins";
    EXPECT_FALSE(Board().gameFreeze);
}

}  // namespace
}  // namespace cog
