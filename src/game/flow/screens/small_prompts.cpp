/*
 * Runs three small panels that are opened through ShowInit and answered through buttons wired in
 * OnStart. The ad prompt holds one callback for each answer and drops the other when one is
 * chosen, the break prompt holds back its continue button for a while, and the coin prompt
 * displays a number.
 */
#include "game/flow/screens/small_prompts.h"

#include "engine/ui/text.h"
#include "game/flow/screens/ui_game_play.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(PopUpAdsItem);
COG_COMPONENT(PopUpBreakTime);
COG_COMPONENT(PopUpCoinAds);

void PopUpAdsItem::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("btnGet", btnGet)("btnNoGet", btnNoGet);
}

void PopUpAdsItem::OnStart() {
    btnGet->onClick.Add(this, [this] { Get(); });
    btnNoGet->onClick.Add(this, [this] { NoGet(); });
}

void PopUpAdsItem::ShowInit(Callback<> succ, Callback<> fail) {
    action = std::move(succ);
    actionfail = std::move(fail);
}

// Each answer is taken once, so a second press while the prompt closes asks for nothing.
void PopUpAdsItem::Get() {
    if (!UIGamePlay::ins || !UIGamePlay::ins->IsOpen(this)) return;
    // Dropped before the success callback runs, so that a press on the other button finds
    // actionfail empty and stops.
    actionfail = {};
    action.Take()();
    Back();
}

void PopUpAdsItem::NoGet() {
    // An empty actionfail means that an answer was already given, so ShowInit needs a fail
    // callback for this button to respond.
    if (!actionfail || !UIGamePlay::ins || !UIGamePlay::ins->IsOpen(this)) return;
    action = {};
    actionfail.Take()();
    Back();
}

void PopUpBreakTime::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("btnContinue", btnContinue);
}

void PopUpBreakTime::OnStart() {
    // The listener reads action at the moment of the press, so a later ShowInit can replace the
    // callback without wiring the button again. The callback runs before the panel closes.
    btnContinue->onClick.Add(this, [this] {
        action();
        Back();
    });
}

void PopUpBreakTime::ShowInit(Callback<> pAction) {
    action = std::move(pAction);
    // Hidden anew at each ShowInit, since the previous showing left the button visible.
    btnContinue->SetActive(false);
    CallLater("ShowBtnContinue", kContinueAfter, [this] { ShowBtnContinue(); });
}

void PopUpBreakTime::ShowBtnContinue() { btnContinue->SetActive(true); }

void PopUpCoinAds::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("txtNumberCoin", txtNumberCoin)("btnReward", btnReward).State("number", number);
}

void PopUpCoinAds::OnStart() {
    btnReward->onClick.Add(this, [this] { Reward(); });
}

void PopUpCoinAds::ShowInit(int pNumber) {
    number = pNumber;
    txtNumberCoin->SetText(number);
}

}  // namespace cog
