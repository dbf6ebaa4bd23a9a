/*
 * Plays the shop through its buttons with scripted ads and checks coins, prices, button states and
 * frozen gears. Presses start slides, reveals or ads that take time, so the tests wait before they
 * read the result. The gameFreeze flag of the board links the parts: it is raised while an offer
 * is open and has to drop again however that offer ends.
 */
#include "engine/ui/text.h"
#include "game/flow/gears/board_fixture.h"
#include "game/flow/gears/gear_effects.h"

namespace cog {

namespace {
bool Shown(const Ref<JustButton>& button) { return button->node().IsActiveInScene(); }
}  // namespace

TEST_F(BoardTest, MoreCoinsPaysFifteenOnceAReveal) {
    Build(2, true);
    StandIns::Scripts().rewarded = AdScript::Reward;
    ASSERT_TRUE(Shown(shop->btnMoreStar));
    const float coins = Coins();
    driver->Press("MoreStar");
    DismissAds();
    EXPECT_FLOAT_EQ(Coins(), coins + GearShop::kMoreStarCoins);
    EXPECT_FALSE(Shown(shop->btnMoreStar));
    // A paid refresh does not bring the button back; only the next Reveal does.
    driver->Press("Refresh");
    Wait(1.5f);
    EXPECT_FALSE(Shown(shop->btnMoreStar));
    shop->Reveal();
    Wait(1.5f);
    EXPECT_TRUE(Shown(shop->btnMoreStar));
}

TEST_F(BoardTest, GetAllFreesTheOffersOnceABattleFromTheFifthWave) {
    Build(2, true);
    StandIns::Scripts().rewarded = AdScript::Reward;
    // PopButton decides from waveCurrent which buttons to show, so the wave is set before each
    // call: 4 is too early, 5 is enough.
    GamePlayManager::waveCurrent = 4;
    shop->PopButton();
    EXPECT_FALSE(Shown(shop->btnGetAll));
    GamePlayManager::waveCurrent = 5;
    shop->PopButton();
    ASSERT_TRUE(Shown(shop->btnGetAll));
    Offer({Unit(), Support(), Item()});
    driver->Press("GetAll");
    DismissAds();
    for (const Ref<Node>& prepared : board->listGearPrepare)
        EXPECT_EQ(prepared->GetComponent<GearBase>()->refPrice, 0);
    // The price is kept twice, as refPrice on the prepared gear and as currentPrice on its slot,
    // and both have to drop to 0.
    for (const Ref<ShopItem>& slot : shop->shopItems) {
        EXPECT_EQ(slot->currentPrice, 0);
        EXPECT_FALSE(slot->priceTag->IsActive());
    }
    EXPECT_EQ(shop->useGetAll, 0);
    // Once used, the button stays in view but takes no more presses.
    EXPECT_TRUE(Shown(shop->btnGetAll));
    EXPECT_FALSE(shop->btnGetAll->interactable);
    // Bought for nothing.
    const float coins = Coins();
    DragSlotTo(0, KnotAt(0));
    EXPECT_FLOAT_EQ(Coins(), coins);
}

TEST_F(BoardTest, ARefreshCostsItsPriceEveryTimeAndCountsTheRoll) {
    Build();
    const int rolls = GamePlayManager::rollTime;
    driver->Press("Refresh");
    Wait(1.5f);
    driver->Press("Refresh");
    Wait(1.5f);
    // The battle starts with 24 coins here, and both presses cost the same refreshCoin.
    EXPECT_FLOAT_EQ(Coins(), 24 - 2 * shop->refreshCoin);
    EXPECT_EQ(GamePlayManager::rollTime, rolls + 2);
    EXPECT_FLOAT_EQ(Varn::SaveGame::dataCollection.listChallangeValue.at(ChallengeId::kRerolls), 2);
    EXPECT_TRUE(Shown(shop->btnBattle));

    // Short of coins the battle screen offers gems; declined, the board is free again half a second later.
    StatCurrencyInGame::SetCOIN(2);
    driver->Press("Refresh");
    // A refresh that cannot be paid rolls nothing, so the count stays at two above the start.
    EXPECT_EQ(GamePlayManager::rollTime, rolls + 2);
    EXPECT_TRUE(board->gameFreeze);
    Wait(0.6f);
    EXPECT_FALSE(board->gameFreeze);
    EXPECT_FALSE(shop->clickOnButton);
}

TEST_F(BoardTest, PriceColoursFollowTheCoinsBetweenWavesOnly) {
    Build();
    Offer({Unit(1, 0.15f, 20), Support(), Support()});
    const Ref<Text> price = shop->shopItems[0]->txtPrice;
    // The 24 starting coins cover the price of 20, so it is white; with 10 coins it turns red.
    EXPECT_EQ(price->color, colors::kWhite);
    StatCurrencyInGame::SetCOIN(10);
    EXPECT_EQ(price->color, colors::kRed);
    board->gameStart = true;
    StatCurrencyInGame::SetCOIN(30);
    // Once the wave runs, 30 coins would be enough, yet the colour stays as it was.
    EXPECT_EQ(price->color, colors::kRed);
}

TEST_F(BoardTest, TheBattleButtonStartsOneWaveAndStaysAwayUntilTheNextOffers) {
    Build();
    driver->Press("Battle");
    // A touch that ends during the slide brings no button back.
    driver->Tap(Driver::ScreenPoint(KnotAt(0)));
    EXPECT_FALSE(Shown(shop->btnBattle));
    EXPECT_FALSE(Driver::CanPress("Battle"));
    // The wave begins only after the slide, so gameStart is read 0.6 s after the press.
    Wait(0.6f);
    EXPECT_TRUE(board->gameStart);
    // A second click during the wave must not bring the button back.
    shop->BattleClick();
    EXPECT_FALSE(shop->btnBattle->node().IsActive());
}

TEST_F(BoardTest, AFrozenGearIsSetFreeOnlyByARewardedAd) {
    Build(2, true);
    MoveMotorTo(10);
    ShopItemData frozen = Unit();
    frozen.isFreezedAd = true;
    frozen.freezedPos = 2;
    board->PlaceFrozenGear(frozen);
    // Position 2 is right of the motor.
    const Ref<GearBase> piece = board->GearOnKnot(Knot(11));
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->isFreezed);
    EXPECT_TRUE(piece->isLockItem);
    EXPECT_TRUE(piece->icePart->IsActive());
    // While frozen, the gear forms a chain of its own and is not linked to the motor beside it.
    EXPECT_EQ(piece->chain.size(), 1u);
    ClickOnlyObject& tap = *piece->collider->GetComponent<ClickOnlyObject>();

    // An ad closed early ends the offer: the board takes touches again and the gear can be tried again.
    StandIns::Scripts().rewarded = AdScript::Close;
    board->gameFreeze = true;
    tap.Get();
    Wait(1);
    EXPECT_FALSE(board->gameFreeze);
    EXPECT_TRUE(piece->isFreezed);
    EXPECT_TRUE(tap.canClick);

    StandIns::Scripts().rewarded = AdScript::Reward;
    // The test sets by hand the state that a touch on the piece would leave: the piece held as the
    // board's gear and the board frozen.
    board->gear = piece;
    board->gameFreeze = true;
    tap.Get();
    Wait(1);
    EXPECT_FALSE(board->gameFreeze);
    EXPECT_FALSE(piece->isFreezed);
    EXPECT_FALSE(piece->icePart->IsActive());
    // The reward removes the ice and joins the gear to the motor's chain, but the gear stays
    // locked.
    EXPECT_TRUE(piece->isLockItem);
    EXPECT_EQ(Motor()->chain, std::vector<Ref<GearBase>>{piece});
}

TEST_F(BoardTest, ATapOnAFrozenGearThatMovesIsNoTap) {
    Build();
    MoveMotorTo(10);
    ShopItemData frozen = Support();
    frozen.isFreezedAd = true;
    board->PlaceFrozenGear(frozen);
    // This offer is given no freezedPos here, and with the motor on knot 10 it lands on knot 6.
    const Ref<GearBase> piece = board->GearOnKnot(Knot(6));
    ASSERT_TRUE(piece);
    ClickOnlyObject& tap = *piece->collider->GetComponent<ClickOnlyObject>();
    tap.Press({100, 100});
    // The finger moves 11 units sideways, which is enough to turn the tap into a drag, so the
    // release opens no offer.
    tap.Held({111, 100});
    tap.Release();
    EXPECT_FALSE(board->gameFreeze);
    // A still tap with no battle screen to ask is declined at once.
    tap.Press({100, 100});
    tap.Release();
    EXPECT_FALSE(board->gameFreeze);
    EXPECT_TRUE(tap.canClick);
}

}  // namespace cog
