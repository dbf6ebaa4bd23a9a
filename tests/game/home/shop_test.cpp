/*
 * Plays the shop through its buttons and cells on a prepared profile, checking what each purchase
 * takes, what it gives and what survives a restart. Each fixture builds on the one before: chests,
 * then the daily cells, then store packs. A test first reaches home and opens the shop, then buys.
 * Many finish with Reopen, because payment and reward must both be in the save and a second start
 * must not grant them again.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/home/meta_play.h"
#include "game/home/packs/packs.h"
#include "game/home/shop/panel_shop.h"
#include "game/home/shop/popup_reward_chest.h"

namespace cog {
namespace {

using Varn::SaveGame;

// Paths of the two buy buttons. The chest cases hold these very pointers, which one comparison
// below relies on.
constexpr const char* kSilver = "Silver/Buy";
constexpr const char* kGold = "Gold/Buy";

class ShopPlay : public MetaPlay {
protected:
    void OpenShop() {
        driver->Press("TabBar/Row/Shop");
        Wait(0.5f);
    }

    static std::size_t Gears() { return Gear().listGearCollect.size(); }
    // The popup reference may still be empty before a chest has been bought, so it is tested
    // before it is asked whether it shows.
    static bool ChestShown() {
        return UIHome::ins->popupRewardChest && UIHome::ins->popupRewardChest->IsShowing();
    }
};

TEST_F(ShopPlay, AChestTakesAKeyFirstThenGemsAndTurnsAwayTooFew) {
    struct Case {
        const char* chest;
        int keys;
        float gems;
        bool opens;
        int keysLeft;
        float gemsLeft;
    };
    // A silver chest takes a key when there is one and leaves the gems alone, otherwise 50 gems:
    // exactly 50 is enough and 49 is refused. A gold chest costs 100 gems and leaves silver keys
    // untouched, so 3 keys stay 3.
    for (const Case& c : {Case{kSilver, 2, 100, true, 1, 100}, Case{kSilver, 0, 50, true, 0, 0},
                          Case{kSilver, 0, 49, false, 0, 49}, Case{kGold, 3, 100, true, 3, 0},
                          Case{kGold, 0, 99, false, 0, 99}}) {
        SCOPED_TRACE(testing::Message() << c.chest << " keys " << c.keys << " gems " << c.gems);
        ReachHome(0, c.gems, c.keys);
        OpenShop();
        // Both counters are read before the purchase and compared as differences, so the checks
        // don't depend on their starting values.
        const int missions = SaveGame::dataMision.listDataMisionDaily[DailyMission::kSilverChests];
        const float chests = SaveGame::dataCollection.listChallangeValue[ChallengeId::kChests];
        driver->Press(c.chest);
        Wait(0.5f);
        EXPECT_EQ(ChestShown(), c.opens);
        EXPECT_EQ(Driver::Shows("Not enough gem"), !c.opens);
        EXPECT_EQ(Gear().numberKeySilver, c.keysLeft);
        EXPECT_EQ(Currency().Gem(), c.gemsLeft);
        // Compares pointers, not text, so a case has to name kSilver itself rather than repeat its
        // path. The daily mission counts silver chests alone, while the challenge further down
        // counts gold ones too.
        const int silver = c.opens && c.chest == kSilver ? 1 : 0;
        EXPECT_EQ(SaveGame::dataMision.listDataMisionDaily[DailyMission::kSilverChests] - missions, silver);
        EXPECT_EQ(SaveGame::dataCollection.listChallangeValue[ChallengeId::kChests] - chests,
                  c.opens ? 1 : 0);
        // ReachHome writes the saves and plays on from the start scene, so the next case needs the
        // game back there first.
        Restart();
    }
}

TEST_F(ShopPlay, EachPaidChestRollsOneGearHoweverOftenOpenIsPressed) {
    // One key and 150 gems pay for three silver chests: the key for the first, then 50 gems each
    // for two more, which leaves 50.
    ReachHome(0, 150, 1);
    OpenShop();
    driver->Press(kSilver);
    Wait(0.5f);
    // Paying and rolling are separate steps: the chest is paid for, but no gear exists until Open.
    // Until then the popup can't be closed either.
    EXPECT_EQ(Gears(), 0u);
    EXPECT_FALSE(Driver::CanPress("RewardChest/Frame/Close"));
    driver->Press("Open");
    EXPECT_FALSE(Driver::CanPress("Open"));
    // Calls the popup directly, past the disabled button, to show that the popup itself refuses a
    // second roll for the same chest.
    UIHome::ins->popupRewardChest->Open();
    EXPECT_EQ(Gears(), 1u);
    EXPECT_EQ(Gear().OpenChestTimeSilver, 1);

    // The last key is gone, so the next silver chest costs gems, as its price says at once.
    EXPECT_TRUE(Driver::Shows("50"));
    // "Again" pays for the next chest at once, hence 100 gems, but the gear count stays at 1 until
    // that chest is opened.
    driver->Press("Again");
    EXPECT_EQ(Currency().Gem(), 100);
    EXPECT_EQ(Gears(), 1u);
    EXPECT_FALSE(Driver::CanPress("Again"));
    driver->Press("Open");
    driver->Press("Again");
    driver->Press("Open");
    EXPECT_EQ(Currency().Gem(), 50);
    EXPECT_EQ(Gears(), 3u);
    driver->Press("RewardChest/Frame/Close");
    Wait(0.5f);
    EXPECT_FALSE(ChestShown());
    Reopen();
    EXPECT_EQ(Gears(), 3u);
    EXPECT_EQ(Currency().Gem(), 50);
}

TEST_F(ShopPlay, AChestPaidAndLeftUnopenedIsRolledOnceWhenThePlayerQuits) {
    ReachHome(0, 100);
    OpenShop();
    driver->Press(kSilver);
    Wait(0.5f);
    // Quits with the chest paid and unopened. The gear must be there after the return, and the
    // second Reopen shows that the pending roll isn't repeated.
    Reopen();
    EXPECT_EQ(Gears(), 1u);
    EXPECT_EQ(Currency().Gem(), 50);
    EXPECT_FALSE(ChestShown());
    Reopen();
    EXPECT_EQ(Gears(), 1u);
}

TEST_F(ShopPlay, AChestStillClosedWhenTheAppLeavesIsRolledThenAndShownOnOpen) {
    ReachHome(0, 100);
    OpenShop();
    driver->Press(kGold);
    Wait(0.5f);
    // Leaving for the background is enough to make the roll, since the app may not come back. The
    // later press on Open then reveals that gear instead of rolling another.
    driver->SetInBackground(true);
    Step();
    driver->SetInBackground(false);
    Step();
    EXPECT_EQ(Gears(), 1u);
    driver->Press("Open");
    EXPECT_EQ(Gears(), 1u);
    EXPECT_TRUE(Driver::Shows(Gear().listGearCollect[0].stat.name));
}

class DailyShopPlay : public ShopPlay {
protected:
    /// Cell 1 sells blueprints for coins, cell 3 blueprint bundles for gems.
    void ReachDailyShop(float coins, float gems) {
        // The shop is stored through ReachHome's hook, which runs before the game starts on the
        // saves, so home loads these fixed offers.
        ReachHome(coins, gems, 0, [] {
            DataShop shop;
            // One zero for each cell means that nothing has been claimed yet.
            shop.dailyShopClaim = std::vector<int>(DataShop::kCells);
            shop.dailyShopReward = {1, 2, 6, 10, 14, 26};
            shop.idGearDailyShop1 = 0;
            shop.idGearDailyShop2 = 20;
            Storage::Saves().Set("DataShop", shop);
        });
        OpenShop();
        // Held still before letting go, so the list stops where the finger left it.
        driver->Down({540, 1400});
        // Drags up by 300 in steps of 20, so the list sees a moving finger and scrolls the daily
        // cells into reach.
        for (int y = 1380; y >= 1100; y -= 20) driver->Move({540, static_cast<float>(y)});
        Wait(0.3f);
        driver->Up();
        Wait(0.5f);
    }

    static int Blueprints(int type) { return Gear().listNumberPrint[type]; }
    static const std::vector<int>& Claims() { return SaveGame::dataShop.dailyShopClaim; }
};

TEST_F(DailyShopPlay, AnOfferIsChargedAndPaidOnceAndShortCoinsChangeNothing) {
    // Cell 1 costs 300 coins, so 299 falls one short, while 30 gems are exactly the price of cell
    // 3.
    ReachDailyShop(299, 30);
    driver->Press("Cell1/Buy");
    Wait(kLanded);
    // Nothing changes on a refusal: the coins stay, the cell remains unclaimed, and the message
    // about gems must not appear for a coin price.
    EXPECT_EQ(Currency().Coin(), 299);
    EXPECT_EQ(Claims()[1], 0);
    EXPECT_FALSE(Driver::Shows("Not enough gem"));

    driver->Press("Cell3/Buy");
    // The button is disabled by the purchase itself, before the icons land, so a quick second
    // press can't buy again.
    EXPECT_FALSE(Driver::CanPress("Cell3/Buy"));
    Wait(kLanded);
    EXPECT_EQ(Currency().Gem(), 0);
    EXPECT_EQ(Blueprints(0), 20);
    EXPECT_EQ(Claims()[3], 1);
    // The reward, the charge and the claim are checked again from the saves, where one without the
    // others would show.
    Reopen();
    EXPECT_EQ(Blueprints(0), 20);
    EXPECT_EQ(Currency().Gem(), 0);
    EXPECT_EQ(Claims()[3], 1);
}

TEST_F(DailyShopPlay, KeysBoughtInTheDailyShopShowOnTheSilverChestAtOnce) {
    ReachDailyShop(0, 60);
    const PanelShop& shop = *UIHome::ShopTab();
    ASSERT_TRUE(shop.typeGem->IsActiveInScene());
    // Switched off by hand, so that finding it active at the end proves the purchase turned it on.
    UIHome::ins->panelHomeManager->warningShop->SetActive(false);
    driver->Press("Cell5/Buy");
    Wait(kLanded);
    EXPECT_EQ(Gear().numberKeySilver, 2);
    // With keys in hand the silver chest shows its key price in place of the gem price, without
    // the shop being reopened.
    EXPECT_TRUE(shop.typeKey->IsActiveInScene());
    EXPECT_FALSE(shop.typeGem->IsActive());
    EXPECT_EQ(shop.txtNumberKey->GetText(), "x2");
    EXPECT_TRUE(UIHome::ins->panelHomeManager->warningShop->IsActive());
}

TEST_F(DailyShopPlay, AnOfferBoughtRightBeforeQuittingIsPaidOnce) {
    ReachDailyShop(300, 0);
    driver->Press("Cell1/Buy");
    // No wait between the press and quitting, so the icons are still on their way. The 5
    // blueprints must arrive all the same, and the second Reopen must not add 5 more.
    Reopen();
    EXPECT_EQ(Currency().Coin(), 0);
    EXPECT_EQ(Blueprints(0), 5);
    Reopen();
    EXPECT_EQ(Blueprints(0), 5);
}

TEST_F(DailyShopPlay, TheFreeOfferPaysOnlyForAWatchedAd) {
    ReachDailyShop(0, 0);
    // A failed ad leaves the cell unclaimed, so the same button can be pressed again below.
    StandIns::Scripts().rewarded = AdScript::Fail;
    driver->Press("Cell0/Buy");
    Wait(kLanded);
    EXPECT_EQ(Claims()[0], 0);
    EXPECT_EQ(Currency().Coin(), 0);

    StandIns::Scripts().rewarded = AdScript::Reward;
    driver->Press("Cell0/Buy");
    Wait(kLanded);
    EXPECT_EQ(Claims()[0], 1);
    EXPECT_EQ(Currency().Coin(), 500);
    EXPECT_FALSE(Driver::CanPress("Cell0/Buy"));
}

TEST_F(DailyShopPlay, ARedrawNeedsAnAdAndStopsAtNone) {
    ReachDailyShop(0, 0);
    StandIns::Scripts().rewarded = AdScript::Reward;
    // Five redraws take the count from 4 down to 0. The press after the loop must leave it at 0
    // and not at -1.
    for (int left = 4; left >= 0; --left) {
        driver->Press("DailyHead/Refresh");
        Wait(0.5f);
        EXPECT_EQ(SaveGame::dataShop.numberRefreshDaily, left);
    }
    EXPECT_TRUE(Driver::Shows("(0/5)"));
    driver->Press("DailyHead/Refresh");
    Wait(0.5f);
    EXPECT_EQ(SaveGame::dataShop.numberRefreshDaily, 0);
}

}  // namespace
}  // namespace cog

namespace cog {
namespace {

// Reaches the pack cells by their component and calls their buy methods directly, so no scrolling
// is needed before a purchase.
class PackPlay : public ShopPlay {
protected:
    template <class T>
    static Ref<T> Cell(std::string_view name) {
        // Finds inactive cells too, which the check on the hidden NoAds offer depends on. A
        // missing node gives null, so tests either assert the result or fail on first use.
        const Ref<Node> node =
            UIHome::ins->node().Find(std::string("Strip/Shop/Content/Scroll/List/") + std::string(name));
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// Buys from the store sheet, which answers as told.
    void BuyAndWait(const std::function<void()>& buy) {
        buy();
        // The loading cover stays up until the store has answered, so its disappearance marks the
        // end of the purchase, whether it succeeded or not.
        ASSERT_TRUE(driver->WaitUntil([] { return !Shown(UIHome::ins->LoadingPurchase); }, 5));
        Wait(0.2f);
    }

    // A null node counts as hidden, so the wait above also ends if there is no cover.
    static bool Shown(const Ref<Node>& node) { return node && node->IsActiveInScene(); }
};

TEST_F(PackPlay, AGemPackFromTheStoreIsGrantedOnceAndAFailureGrantsNothing) {
    ReachHome(0, 0);
    OpenShop();
    const Ref<UIPruchaseGemPiece> pack = Cell<UIPruchaseGemPiece>("Gems/Gem1");
    ASSERT_TRUE(pack);
    // The script is set before buying, since it decides how the store sheet answers.
    StandIns::Scripts().store = StoreScript::Cancel;
    BuyAndWait([&] { pack->OnBuy(); });
    EXPECT_EQ(Currency().Gem(), 0);

    EXPECT_TRUE(Driver::Shows("Purchase failed!"));

    StandIns::Scripts().store = StoreScript::Buy;
    // Taken from the cell itself, so the check holds if the size of the pack changes.
    const auto gems = static_cast<float>(pack->numberGemAdd);
    BuyAndWait([&] { pack->OnBuy(); });
    EXPECT_TRUE(Driver::Shows("Successful!"));
    // The success message comes first; the gems are counted after their icons have landed.
    Wait(kLanded);
    EXPECT_EQ(Currency().Gem(), gems);
    Reopen();
    EXPECT_EQ(Currency().Gem(), gems);
}

TEST_F(PackPlay, TheRemoveAdsPackHidesItsOfferForGoodAndTheStarterPackShowsItsKeys) {
    ReachHome(0, 0);
    OpenShop();
    StandIns::Scripts().store = StoreScript::Buy;
    BuyAndWait([&] { Cell<UISpecialItem>("NoAds")->OnBuy(); });
    EXPECT_FALSE(Cell<UISpecialItem>("NoAds")->node().IsActive());
    // This pack brings 5 keys and the starter pack adds 10, which makes the 15 that the chest
    // shows as "x15".
    EXPECT_EQ(Gear().numberKeySilver, 5);
    BuyAndWait([&] { Cell<UISpecialItem>("Starter")->OnBuy(); });
    EXPECT_EQ(Gear().numberKeySilver, 15);
    EXPECT_EQ(Currency().Gem(), 300);
    EXPECT_EQ(Currency().Coin(), 1500);
    EXPECT_TRUE(Driver::Shows("x15"));
    // A fresh start rebuilds the shop, so the offer can stay hidden only if the purchase was
    // saved.
    Reopen();
    OpenShop();
    EXPECT_FALSE(Cell<UISpecialItem>("NoAds")->node().IsActive());
    EXPECT_EQ(Gear().numberKeySilver, 15);
}

TEST_F(PackPlay, ACoinPackCostsItsGemsOnceOrSaysTheyAreShort) {
    ReachHome(0, 60);
    OpenShop();
    const Ref<UIBuyChipPiece> pack = Cell<UIBuyChipPiece>("Coins/Coins1");
    ASSERT_TRUE(pack);
    const float price = pack->price;
    const float coins = pack->numberChip;
    // Bought twice in a row with no wait: 60 gems cover the first purchase but not a second, which
    // brings up the message and must charge nothing.
    pack->Buy();
    pack->Buy();
    EXPECT_TRUE(Driver::Shows("Not enough gem"));
    // Quits while the coins may still be in flight; the totals afterwards must show one charge and
    // one full payment.
    Reopen();
    EXPECT_EQ(Currency().Gem(), 60 - price);
    EXPECT_EQ(Currency().Coin(), coins);
}

}  // namespace
}  // namespace cog
