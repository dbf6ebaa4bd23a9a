/*
 * Mirrors the state that StandIns holds onto the scene's nodes, and sends the player's taps back
 * to it. LateUpdate reads the current screen, the covering flag and the banner flags afresh, so no
 * view is opened or closed from here. The buttons, wired once in OnCreate, only call
 * StandIns::Answer with yes or no. What is kept here is the suspended flag and the held speed
 * bonus, which must go back to ManagerGame before this component ends.
 */
#include "services/stand_in_screens.h"

#include <fmt/core.h>
#include <array>
#include <cmath>

#include "core/manager_event.h"
#include "core/manager_game.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/stand_in.h"

namespace cog {
namespace {

// The pointers are borrowed: from literals for a known product, from the caller's id for an
// unknown one. A Listing must therefore not outlive the id it was made from.
struct Listing {
    const char* id;
    const char* name;
    const char* icon;
};

/// How the test store sheet shows a product; one it does not know shows by its id, with a gem.
Listing ListingOf(const std::string& id) {
    static constexpr std::array<Listing, 9> kListings = {
        {{"mirv_starter_pack", "Starter Pack", "icons/starter_pack"},
         {"mirv_boost_pack", "Booster Pack", "icons/booster"},
         {"mirv_remove_ads", "Remove Ads", "icons/no_ads"},
         {"mirv_item_pack", "Item Pack", "icons/blueprint_gun"},
         {"mirv_gem_1", "Handful of Gems", "icons/gem"},
         {"mirv_gem_2", "Pouch of Gems", "icons/gem"},
         {"mirv_gem_3", "Sack of Gems", "icons/gem"},
         {"mirv_gem_4", "Chest of Gems", "icons/gem"},
         {"mirv_gem_5", "Vault of Gems", "icons/gem"}}};
    for (const Listing& listing : kListings) {
        if (id == listing.id) return listing;
    }
    return {id.c_str(), id.c_str(), "icons/gem"};
}

// Rounds up, so 2.1 shows as 3 and 0.2 as 1; a countdown that still runs never reads 0.
int WholeSecondsLeft(float seconds) { return static_cast<int>(std::ceil(seconds)); }

}  // namespace

void StandInScreens::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("cover", cover).Required("rewarded", rewarded).Required("interstitial", interstitial);
    fields.Required("appOpen", appOpen).Required("consent", consent).Required("store", store);
    fields.Required("banner", banner)
        .Required("collapsible", collapsible)
        .Required("mediumRectangle", mediumRectangle);
    fields.Required("rewardedPlacement", rewardedPlacement).Required("rewardedCountdown", rewardedCountdown);
    fields.Required("rewardedClose", rewardedClose).Required("rewardedContinue", rewardedContinue);
    fields.Required("interstitialCountdown", interstitialCountdown)
        .Required("interstitialClose", interstitialClose);
    fields.Required("appOpenClose", appOpenClose).Required("consentAgree", consentAgree);
    fields.Required("consentDecline", consentDecline).Required("storeIcon", storeIcon);
    fields.Required("storeProduct", storeProduct);
    fields.Required("storePrice", storePrice)
        .Required("storeBuy", storeBuy)
        .Required("storeCancel", storeCancel);
}

void StandInScreens::OnCreate() {
    instance = this;
    auto answer = [this](const Ref<Button>& button, bool yes) {
        button->onClick.Add(this, [yes] { StandIns::Answer(yes); });
    };
    answer(rewardedClose, false);
    // The only yes of the rewarded view. Its close button answers no even after the countdown has
    // ended.
    answer(rewardedContinue, true);
    answer(interstitialClose, false);
    answer(appOpenClose, false);
    answer(consentAgree, true);
    answer(consentDecline, false);
    answer(storeBuy, true);
    answer(storeCancel, false);
}

void StandInScreens::OnDestroy() {
    // Gives the speed back first: ManagerGame::speedBonus is static and would stay 0 if this
    // component went while a view was up.
    Suspend(false);
    if (instance == this) instance = nullptr;
}

void StandInScreens::WarmInterstitial() const {
    for (const Ref<Image>& image : interstitial->GetComponentsInChildren<Image>()) image->Warm();
}

void StandInScreens::LateUpdate() {
    const StandInScreen* screen = StandIns::Current();
    Show(screen);
    const bool covered = StandIns::IsCovering();
    cover->SetActive(covered);
    Suspend(covered);
    // Banners follow their own flags and do not suspend play.
    const StandInBanners& banners = StandIns::Banners();
    banner->SetActive(banners.bottom);
    collapsible->SetActive(banners.collapsible);
    mediumRectangle->SetActive(banners.mediumRectangle);
}

void StandInScreens::Show(const StandInScreen* screen) {
    // Without a screen this is false for each view, so all five are hidden before the early return
    // below.
    const auto is = [screen](StandInView view) { return screen && screen->view == view; };
    rewarded->SetActive(is(StandInView::Rewarded));
    interstitial->SetActive(is(StandInView::Interstitial));
    appOpen->SetActive(is(StandInView::AppOpen));
    consent->SetActive(is(StandInView::Consent));
    store->SetActive(is(StandInView::Store));
    if (!screen) return;
    const bool waiting = screen->countdown > 0;
    switch (screen->view) {
        case StandInView::Rewarded:
            rewardedPlacement->SetText(
                "A test ad: nothing real is shown. Watch to the end for your reward" +
                (screen->title.empty() ? std::string(".") : fmt::format(" (\"{}\").", screen->title)));
            // A countdown of 4.2 reads "Reward in 5"; at 0 the text changes and the continue
            // button appears in the same frame.
            rewardedCountdown->SetText(waiting
                                           ? fmt::format("Reward in {}", WholeSecondsLeft(screen->countdown))
                                           : "Reward earned!");
            rewardedContinue->node().SetActive(!waiting);
            break;
        case StandInView::Interstitial:
            interstitialCountdown->SetText(
                waiting ? fmt::format("Close in {}", WholeSecondsLeft(screen->countdown)) : "");
            // Hidden until the countdown ends, unlike the rewarded view's close button, which Show
            // leaves alone.
            interstitialClose->node().SetActive(!waiting);
            break;
        case StandInView::Store: {
            // For the store view the screen's title carries the product id, and its detail the
            // price text.
            const Listing listing = ListingOf(screen->title);
            storeProduct->SetText(listing.name);
            storeIcon->sprite = Sprite::Named(listing.icon);
            storePrice->SetText(screen->detail);
            break;
        }
        case StandInView::AppOpen:
        case StandInView::Consent: break;
    }
}

// LateUpdate calls this each time, so only a change may pass the first test. A second covered
// frame would otherwise store the 0 as the held bonus, and play would stay still after the view
// had closed.
void StandInScreens::Suspend(bool covered) {
    // Play stands still under an outside view, as the app does on a phone. A bonus that changes meanwhile is
    // left as it was set.
    if (covered == suspended_) return;
    suspended_ = covered;
    if (covered) {
        heldSpeedBonus_ = ManagerGame::speedBonus;
        ManagerGame::speedBonus = 0;
    } else if (ManagerGame::speedBonus == 0) {
        // A bonus of 2 is held, set to 0 and put back as 2; had it become 1.5 meanwhile, the test
        // above fails and 1.5 stays.
        ManagerGame::speedBonus = heldSpeedBonus_;
    }
    // Walkers and animators take their speed from this event, not from every frame.
    ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
}

COG_COMPONENT(StandInScreens);

}  // namespace cog
