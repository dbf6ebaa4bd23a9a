#include "sdk/stand_in_services.h"
#include "services/config.h"
#include "services/purchaser_manager.h"
#include "services_fixture.h"

namespace cog {
namespace {

using IAP_ID = PurchaserManager::IAP_ID;
using State = PurchaserManager::IAP_CALLBACK_STATE;

/// A store whose deliveries the test makes.
class ScriptedStore final : public StoreSdk {
public:
    // Offers each requested id at 1.00 and reports success inside the call. The products and the
    // listener are in place before that report, so the manager can look products up while handling
    // it.
    void Initialize(const std::vector<std::string>& ids, Listener given) override {
        for (const std::string& id : ids) products.push_back({id, "$1.00", "1.00", "USD", true});
        listener = std::move(given);
        listener.initialized();
    }
    // The pointer leads into the products vector, so it holds only until that vector grows or the
    // store goes away.
    const Product* FindProduct(const std::string& id) const override {
        const auto found = std::ranges::find(products, id, &Product::id);
        return found == products.end() ? nullptr : &*found;
    }
    // Just notes the request. Nothing is delivered until a test calls the listener, which lets it
    // choose the order and the product.
    void InitiatePurchase(const std::string& id) override { started.push_back(id); }
    void ConfirmPendingPurchase(const std::string& id) override { confirmed.push_back(id); }

    std::vector<Product> products;
    Listener listener;
    std::vector<std::string> started;
    std::vector<std::string> confirmed;
};

class PurchaseTest : public ServicesTest {
protected:
    PurchaseTest() {
        // Returning true reports the product as granted, which lets the purchase be confirmed to
        // the store. The lambda holds this, so the fixture must outlive its use.
        PurchaserManager::SetGrantSink([this](const ProductGrant& grant) {
            granted.push_back(grant);
            return true;
        });
    }

    void BeginStore() {
        auto store = std::make_unique<ScriptedStore>();
        // Taken before the move, which hands ownership to Sdk. The raw pointer is good only while
        // that store stays installed.
        scripted = store.get();
        Sdk::Install(std::move(store));
        Start();
        Step(3);
    }

    /// Buys and answers what the screen heard.
    void Buy(IAP_ID id) {
        // The process owns this callback, so the answer does not depend on a screen staying alive.
        PurchaserManager::instance->BuyConsumable(
            id, {Owner::Process(), [this](std::string product, State state) {
                     heard.emplace_back(std::move(product), state);
                 }});
    }

    // Adds up the gems of every grant, so a product granted twice shows as a doubled total.
    int Gems() const {
        int gems = 0;
        for (const ProductGrant& grant : granted) gems += grant.gems;
        return gems;
    }

    ScriptedStore* scripted = nullptr;
    std::vector<ProductGrant> granted;
    std::vector<std::pair<std::string, State>> heard;
};

TEST_F(PurchaseTest, ABuyGrantsOnceCountsOnceAndReportsTheShareOfThePrice) {
    BeginStore();
    Buy(IAP_ID::MIRV_GEM_5);
    EXPECT_FALSE(Config::showInterOnPause);
    ASSERT_EQ(scripted->started, std::vector<std::string>{"mirv_gem_5"});
    scripted->listener.purchaseProcessed("mirv_gem_5");
    EXPECT_EQ(Gems(), 2200);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, State>>{{"mirv_gem_5", State::SUCCESS}}));
    EXPECT_EQ(scripted->confirmed, std::vector<std::string>{"mirv_gem_5"});
    EXPECT_EQ(Storage::Prefs().Get<int>("kel_count_purchase", 0), 1);
    const ServiceCall* revenue = Last("analytics", "iap_succ");
    ASSERT_NE(revenue, nullptr);
    // 15.7437 as a float widened to double: 0.63 of a price of 24.99. The attribution value below
    // starts from the store's 1.00 instead and gives 0.6300.
    EXPECT_EQ(revenue->params[0], (ServiceParam{"value", 15.74370002746582}));
    EXPECT_EQ(Last("attribution", "af_purchase")->params[0],
              (ServiceParam{"af_revenue", std::string("0.6300")}));
    const std::vector<std::string> names = {"iap_payment_mirv_gem_5", "iap_payment_buy_successfully",
                                            "iap_succ"};
    std::vector<std::string> sent = Names("analytics");
    // Keeps the last three names, because start-up events come before them in the log.
    sent.erase(sent.begin(), sent.end() - 3);
    EXPECT_EQ(sent, names);
}

TEST_F(PurchaseTest, ADeliveryNobodyWaitsForIsGrantedByItsId) {
    BeginStore();
    scripted->listener.purchaseProcessed("mirv_gem_3");
    scripted->listener.purchaseProcessed("mirv_remove_ads");
    // The gem pack brings 500, and the product that removes ads brings 100 more.
    EXPECT_EQ(Gems(), 500 + 100);
    EXPECT_TRUE(Config::GetRemoveAd());
    EXPECT_EQ(scripted->confirmed.size(), 2u);
    EXPECT_EQ(Count("analytics", "iap_succ"), 0) << "only a purchase started here is reported";
}

TEST_F(PurchaseTest, AnotherProductDoesNotSettleThePendingPurchase) {
    BeginStore();
    Buy(IAP_ID::MIRV_GEM_1);
    // A different product is granted on arrival, but its id does not match the pending one, so the
    // purchase stays open and the screen hears nothing. The failure of a third product leaves it
    // open too.
    scripted->listener.purchaseProcessed("mirv_gem_2");
    scripted->listener.purchaseFailed("mirv_gem_4", "UserCancelled");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(PurchaserManager::instance->isBuying);
    scripted->listener.purchaseProcessed("mirv_gem_1");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, State>>{{"mirv_gem_1", State::SUCCESS}}));
    EXPECT_EQ(Gems(), 200 + 60);
}

TEST_F(PurchaseTest, WhatCannotBeGrantedYetStaysWithTheStore) {
    // Takes away the fixture's sink, so there is nobody to grant to when the delivery comes.
    PurchaserManager::SetGrantSink({});
    BeginStore();
    Buy(IAP_ID::MIRV_STARTER_PACK);
    scripted->listener.purchaseProcessed("mirv_starter_pack");
    // A confirmation would make the store forget the purchase, so it must not be sent before the
    // grant.
    EXPECT_TRUE(scripted->confirmed.empty());
    EXPECT_TRUE(heard.empty());
    // Setting a sink retries the held delivery inside the call: grant, confirmation and answer are
    // checked with no frame in between.
    PurchaserManager::SetGrantSink([this](const ProductGrant& grant) {
        granted.push_back(grant);
        return true;
    });
    EXPECT_EQ(scripted->confirmed, std::vector<std::string>{"mirv_starter_pack"});
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].coins, 1000);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PurchaseTest, AScreenThatIsGoneHearsNothingAndTheProductIsStillGranted) {
    BeginStore();
    const Ref<Node> screen = Node::Create("Screen");
    // The screen owns this callback, so destroying it silences the answer while the grant and the
    // end of the purchase go on.
    PurchaserManager::instance->BuyConsumable(
        IAP_ID::MIRV_GEM_2,
        {screen, [this](std::string product, State state) { heard.emplace_back(product, state); }});
    screen->Destroy();
    Step();
    scripted->listener.purchaseProcessed("mirv_gem_2");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Gems(), 200);
    EXPECT_FALSE(PurchaserManager::instance->isBuying);
}

TEST_F(PurchaseTest, BeforeTheStoreHasStartedABuyFailsAtOnce) {
    Start();
    // No frame has run since Start, so the store is not ready. The failure is reported inside the
    // call and isBuying is not left set.
    Buy(IAP_ID::MIRV_GEM_1);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, State>>{{"mirv_gem_1", State::FAIL}}));
    EXPECT_FALSE(PurchaserManager::instance->isBuying);
    // Numbers without a product, above or below the range, give an empty id or 0 and do not throw.
    EXPECT_EQ(PurchaserManager::GetStringIapId(9), "");
    EXPECT_EQ(PurchaserManager::GetStringIapId(-1), "");
    EXPECT_EQ(PurchaserManager::GetValueDefauntsdIap(9), 0);
}

TEST_F(PurchaseTest, APurchasePaidJustBeforeAKillIsGrantedAtTheNextStartOnce) {
    StandIns::Scripts().store = StoreScript::Buy;
    Start();
    Step(3);
    Buy(IAP_ID::MIRV_GEM_4);
    // One frame is enough for the store to take payment but not for the delivery, which leaves the
    // purchase paid and not granted.
    Step();
    EXPECT_EQ(Count("store", "paid"), 1);
    EXPECT_TRUE(granted.empty());

    // The first restart delivers the unfinished purchase. The second must find nothing left, so
    // 800 gems and one confirmation stand for both.
    for (int run = 0; run < 2; ++run) {
        Restart();
        Sdk::UseStandIns();
        Start();
        Wait(0.2f);
    }
    EXPECT_EQ(Gems(), 800);
    EXPECT_EQ(Count("store", "confirm"), 1);
    EXPECT_TRUE(Storage::Prefs().Get<std::vector<std::string>>(StandInStore::kUnfinishedKey, {}).empty());
}

TEST_F(PurchaseTest, TheStoreSheetBuysOrCancels) {
    Start();
    Step(3);
    Buy(IAP_ID::MIRV_GEM_1);
    Step();
    ASSERT_TRUE(driver->Shows("nothing is charged"));
    EXPECT_TRUE(driver->Shows("$0.99"));
    driver->Press("Cancel");
    Wait(0.2f);
    // Cancelling settles the purchase as failed, which frees the manager to start the same product
    // again below.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, State>>{{"mirv_gem_1", State::FAIL}}));
    Buy(IAP_ID::MIRV_GEM_1);
    Step();
    driver->Press("Buy");
    Wait(0.2f);
    EXPECT_EQ(heard.back(), (std::pair<std::string, State>{"mirv_gem_1", State::SUCCESS}));
    // Two purchases were started but one was paid, so the pack of 60 is granted once.
    EXPECT_EQ(Gems(), 60);
    EXPECT_FALSE(StandIns::IsCovering());
}

}  // namespace
}  // namespace cog
