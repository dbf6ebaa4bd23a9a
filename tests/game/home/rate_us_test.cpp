/*
 * Follows the rating popup from the chosen star to what happens outside the game. Open brings the
 * popup up on a clean service log, so a test can press buttons and then count the review and url
 * calls. Few stars end in a thank-you, five ask the store for a review, and a refused review falls
 * back to the store page.
 */
#include <gmock/gmock.h>

#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "game/home/home_fixture.h"
#include "game/home/popup_rate_us.h"
#include "sdk/sdk.h"
#include "sdk/service_log.h"
#include "sdk/stand_in.h"
#include "services/config.h"
#include "utilities/ui/just_button.h"

namespace cog {
namespace {

/// A store whose review module refuses at the first step.
class RefusingReview final : public ReviewSdk {
public:
    // Answers inside the call itself, so the caller must cope with a refusal that arrives before
    // RequestReviewFlow returns.
    void RequestReviewFlow(std::function<void(SdkError)> answer) override { answer("no review today"); }
    void LaunchReviewFlow(std::function<void(SdkError)> answer) override { answer(std::nullopt); }
};

class RateUsTest : public HomeTest {
protected:
    PopUpRateUs& Open() {
        Enter(3);
        StandIns::EnsureHost();
        UIHome::ins->ShowPopUpRateUs();
        Wait(0.3f);
        // Drops what entering home and showing the popup recorded; the counts below then cover the
        // test's own presses.
        ServiceLog::Take();
        return *UIHome::ins->_popUpRateUs;
    }

    // Reads the log through All and not Take, because several counts in a row must see the same
    // entries.
    static int Calls(std::string_view service, std::string_view name) {
        int count = 0;
        for (const ServiceCall& call : ServiceLog::All())
            count += call.service == service && call.name == name;
        return count;
    }
};

TEST_F(RateUsTest, AStarLightsItselfAndThoseBefore) {
    PopUpRateUs& popup = Open();
    // The popup starts at index 4, which is five stars, so pressing Rate without touching a star
    // gives the full rating.
    EXPECT_EQ(popup.indexStat, 4);
    driver->Press("Star2");
    for (int i = 0; i < PopUpRateUs::kStars; ++i) {
        // "Star2" has index 1, so stars 0 and 1 are lit and those above go back to the base
        // sprite.
        EXPECT_EQ(popup.starButton[i]->img()->sprite, i <= 1 ? popup.starDone : popup.starBase) << i;
    }
}

TEST_F(RateUsTest, FewStarsOnlyThankThePlayer) {
    Open();
    driver->Press("Star3");
    driver->Press("Rate");
    EXPECT_TRUE(Driver::Shows("Thank you!"));
    EXPECT_TRUE(Progress().isRateUs);
    Wait(1.3f);
    EXPECT_FALSE(Driver::Shows("Thank you!"));
    // Three stars still count as having rated, but the store's review is never asked for.
    EXPECT_EQ(Calls("review", "request"), 0);
    EXPECT_TRUE(Config::GetRate());
}

TEST_F(RateUsTest, FiveStarsAskTheStoreForAReviewAfterThePopupHasClosed) {
    Open();
    driver->Press("Rate");
    // The request comes after the popup has closed, so the calls are counted once that time has
    // passed.
    Wait(1);
    EXPECT_FALSE(Driver::Shows("Rate us"));
    EXPECT_EQ(Calls("review", "request"), 1);
    EXPECT_EQ(Calls("review", "launch"), 1);
    // A review that goes through must not open the store page as well.
    EXPECT_EQ(Calls("url", "open"), 0);
    EXPECT_EQ(Storage::Prefs().Get<int>("rate", 0), 1);
}

TEST_F(RateUsTest, ARefusedReviewOpensTheStorePageInstead) {
    // Installed before Open, so the refusing module is in place by the time Rate is pressed.
    Sdk::Install(std::make_unique<RefusingReview>());
    Open();
    driver->Press("Rate");
    Wait(1);
    const auto calls = ServiceLog::All();
    const auto page =
        std::ranges::find_if(calls, [](const ServiceCall& call) { return call.name == "open"; });
    // Stops the test here if no page was opened, as the next check reads through this iterator.
    ASSERT_NE(page, calls.end());
    EXPECT_EQ(ServiceLog::ValueText(page->params.at(0).value), PopUpRateUs::StorePage());
    EXPECT_TRUE(Progress().isRateUs);
}

}  // namespace
}  // namespace cog
