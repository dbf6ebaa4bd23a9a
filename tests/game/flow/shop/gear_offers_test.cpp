/*
 * Turns slot texts of four numbers into shop offers and checks their kind, price and ad mark. The
 * first number picks the kind: 1 support, 2 unit, 3 special unit, 4 item gear. Prices also depend
 * on the pieces on the board and on profile flags, so the order of calls within a test matters.
 */
#include "game/flow/shop/gear_offers.h"
#include "game/data/data_build.h"
#include "game/flow/gears/board_fixture.h"

namespace cog {

TEST_F(BoardTest, SlotTextsBecomeOffersOfTheirKind) {
    Build();
    MoveMotorTo(10);
    const StatUnit& tinSoldier = Tables().GetStatAllyById(1);

    const ShopItemData support = *GearOffers::OfferOfSlot("1_4_0_0");
    EXPECT_EQ(support.itemType, GearVisual::ItemType::SUPPORT);
    EXPECT_EQ(support.level, 4);
    EXPECT_EQ(support.price, 40);

    // Only unit 1 is unlocked for a new player; a unit on the board doubles the price.
    ShopItemData unit = *GearOffers::OfferOfSlot("2_3_0_1");
    EXPECT_EQ(unit.id, 1);
    EXPECT_EQ(unit.price, tinSoldier.Price);
    EXPECT_FLOAT_EQ(unit.baseFill, tinSoldier.BaseFill);
    EXPECT_TRUE(unit.isAdItem);
    // The same unit now stands on the board, so the next offer costs twice its table price.
    Put(Unit(1), 9);
    unit = *GearOffers::OfferOfSlot("2_3_0_0");
    EXPECT_EQ(unit.price, 2 * tinSoldier.Price);
    // Every unlocked unit stands on the board: a support gear is offered instead.
    EXPECT_EQ(GearOffers::OfferOfSlot("2_1_0_0")->itemType, GearVisual::ItemType::SUPPORT);

    // An empty text and an unknown kind, here 7, give no offer at all.
    EXPECT_FALSE(GearOffers::OfferOfSlot(""));
    EXPECT_FALSE(GearOffers::OfferOfSlot("7_1_0_0"));
}

TEST_F(BoardTest, TheFirstSpecialUnitAndTheFirstItemGearAreFreeForGood) {
    Build();
    const ShopItemData first = *GearOffers::OfferOfSlot("3_5_0_0");
    EXPECT_EQ(first.itemType, GearVisual::ItemType::UNIT_SPECIAL);
    EXPECT_EQ(first.price, 0);
    // Making the offer already uses up the free one, bought or not: the same text asked again
    // costs the table price.
    EXPECT_EQ(GearOffers::OfferOfSlot("3_5_0_0")->price, Tables().GetStatAllyById(5).Price);
    const ShopItemData item = *GearOffers::OfferOfSlot("4_2_1_0");
    EXPECT_EQ(item.price, 0);
    EXPECT_FLOAT_EQ(item.itemRadius, Tables().GetItemGear(2, 1).Radius);
    EXPECT_EQ(GearOffers::OfferOfSlot("4_2_1_0")->price, Tables().GetItemGear(2, 1).PriceItem);
    // Loading the profile afresh proves that both flags were saved.
    Restart();
    LoadProfile();
    EXPECT_EQ(Varn::SaveGame::dataInGame.isShowUnitSpecialFirstTime, DataInGame::kDone);
    EXPECT_EQ(Varn::SaveGame::dataInGame.isShowGearItemFirstTime, DataInGame::kDone);
}

TEST_F(BoardTest, AnItemSlotWithoutAnIdDrawsOneEachTime) {
    Build();
    Varn::SaveGame::dataInGame.isShowGearItemFirstTime = DataInGame::kDone;
    std::set<int> ids;
    // Sixty draws over ids 1 to 9 make three or fewer different ids practically impossible.
    for (int i = 0; i < 60; ++i) {
        const ShopItemData item = *GearOffers::OfferOfSlot("4_0_1_0");
        EXPECT_GE(item.id, 1);
        EXPECT_LE(item.id, 9);
        ids.insert(item.id);
    }
    EXPECT_GT(ids.size(), 3u);
}

TEST_F(BoardTest, EachRollCountsAndLeavesAtMostOneAdOffer) {
    Build();
    int rolls = 1;
    for (int i = 0; i < 20; ++i) {
        const std::vector<ShopItemData> offers = GearOffers::Roll(1, rolls);
        EXPECT_LE(std::ranges::count(offers, true, &ShopItemData::isAdItem), 1);
        EXPECT_FALSE(offers.empty());
    }
    // Roll raises the counter it is given by one each time: 1 + 20 = 21.
    EXPECT_EQ(rolls, 21);
}

}  // namespace cog
