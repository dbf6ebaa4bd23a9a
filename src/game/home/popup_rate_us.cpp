/*
 * Lets the player pick stars and then either thanks them inside the popup or hands over to the
 * store's review flow. Rate records the rating first and branches on indexStat, the zero-based
 * star last pressed. The review runs as a process-owned routine that carries on after the popup
 * has closed, and an error at either of its steps leads to the store page.
 */
#include "game/home/popup_rate_us.h"

#include <memory>
#include <optional>

#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "game/data/save_game.h"
#include "game/home/home_links.h"
#include "sdk/sdk.h"
#include "services/config.h"
#include "utilities/common/component_extension.h"
#include "utilities/common/scheduler/step_routine_host.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(PopUpRateUs);

namespace {

using Varn::SaveGame;

constexpr const char* kRateKey = "rate";
constexpr const char* kStorePrefix = "market://details?id=";

void Rated() {
    SaveGame::dataInGame.isRateUs = true;
    SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
}

}  // namespace

void PopUpRateUs::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("starButton", starButton)("starDone", starDone)("starBase", starBase)("btnLater", btnLater);
    fields("btnRate", btnRate)("objThankYou", objThankYou)
        .State("indexStat", indexStat)
        .State("isShowRate", isShowRate);
}

void PopUpRateUs::OnCreate() {
    PanelController::OnCreate();
    for (int i = 0; i < static_cast<int>(starButton.size()); ++i) {
        if (starButton[i]) starButton[i]->onClick.Add(this, [this, i] { StarOnClick(i); });
    }
    if (btnLater) btnLater->onClick.Add(this, [this] { Back(); });
    if (btnRate) btnRate->onClick.Add(this, [this] { Rate(); });
    // Starts with all the stars lit, so pressing Rate straight away counts as five.
    StarOnClick(kStars - 1);
}

void PopUpRateUs::StarOnClick(int index) {
    for (int i = 0; i < static_cast<int>(starButton.size()); ++i) {
        // Index 2 lights the first three stars and resets the rest, so a lower choice also clears
        // higher ones.
        if (starButton[i] && starButton[i]->img())
            starButton[i]->img()->sprite = i <= index ? starDone : starBase;
    }
    indexStat = index;
}

void PopUpRateUs::Rate() {
    Rated();
    // Index 2 is three stars and gets the thanks; index 3 is four and goes to the store.
    if (indexStat + 1 < kStoreFrom) {
        NormalRate();
    } else {
        ShowRateGoogle();
    }
    ComponentExtension::SetActive(btnLater.Get(), false);
    ComponentExtension::SetActive(btnRate.Get(), false);
}

void PopUpRateUs::NormalRate() {
    ComponentExtension::SetActive(objThankYou.Get(), true);
    Config::SetRate();
    Config::ActiveShowPopupRate();
    managerTimer.Set("delayThanks", kThanksSeconds, [this] { Back(); });
}

void PopUpRateUs::ShowRateGoogle() {
    if (isShowRate) return;
    isShowRate = true;
    StepRoutineUtil::StartRoutine(Owner::Process(), RequestReview(this));
    Back();
}

Routine PopUpRateUs::RequestReview(Ref<PopUpRateUs> popup) {
    Config::showInterOnPause = false;
    Storage::Prefs().Set(kRateKey, 1);
    // Each step answers once, on a later frame; an error text means it failed.
    auto answer = std::make_shared<std::optional<SdkError>>();
    Sdk::Review().RequestReviewFlow([answer](SdkError error) { *answer = std::move(error); });
    co_await Until([&answer] { return answer->has_value(); });
    if (**answer) co_return StoreRate();
    // Without this reset the first step's answer would end the second wait at once.
    answer->reset();
    Sdk::Review().LaunchReviewFlow([answer](SdkError error) { *answer = std::move(error); });
    co_await Until([&answer] { return answer->has_value(); });
    if (**answer) co_return StoreRate();
    Config::SetRate();
    Config::ActiveShowPopupRate();
    // The popup closed long before this point and may be gone.
    if (popup) popup->isShowRate = false;
}

std::string PopUpRateUs::StorePage() { return kStorePrefix + HomeLinks::Get().applicationId; }

void PopUpRateUs::StoreRate() {
    Config::SetRate();
    Config::ActiveShowPopupRate();
    Rated();
    OpenPage("store", StorePage());
}

}  // namespace cog
