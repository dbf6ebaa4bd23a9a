/*
 * Offers to cover a purchase with gems and runs one of two callbacks for the answer. ShowInit
 * stores both with the price and arms the popup; Buy pays and runs the purchase, NotThank runs the
 * refusal, and either then closes the popup.
 */
#include "game/flow/screens/not_enough.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/data/save_game.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(PopUpNotEnough);

namespace {
constexpr float kCoinsPerGem = 5;
}

void PopUpNotEnough::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("txtNumberGem", txtNumberGem)("imgNotEnoughGem", imgNotEnoughGem)("btnBuy", btnBuy)("btnNoThank",
                                                                                               btnNoThank);
    fields.State("gem", gem);
}

// 12 coins give 2.4, cut to 2 gems; 3 coins give 0, raised to 1.
int PopUpNotEnough::PriceOf(float coin) { return std::max(1, static_cast<int>(coin / kCoinsPerGem)); }

void PopUpNotEnough::OnStart() {
    btnBuy->onClick.Add(this, [this] { Buy(); });
    btnNoThank->onClick.Add(this, [this] { NotThank(); });
}

void PopUpNotEnough::ShowInit(int, Callback<> action, Callback<> back, float coin) {
    actionBuy = std::move(action);
    actionBack = std::move(back);
    gem = PriceOf(coin);
    mAnswered = false;
    txtNumberGem->SetText(gem);
    const bool canPay = Varn::SaveGame::dataCurrencyGroup.Gem() >= static_cast<float>(gem);
    ComponentExtension::SetActive(imgNotEnoughGem.Get(), !canPay);
    btnBuy->SetEnable(canPay);
}

void PopUpNotEnough::Buy() {
    DataCurrencyGroup& currency = Varn::SaveGame::dataCurrencyGroup;
    // The balance is tested again because it may have changed since ShowInit enabled the button.
    if (mAnswered || currency.Gem() < static_cast<float>(gem)) return;
    // Set before the payment and the callback, so a press that comes during them cannot pay twice.
    mAnswered = true;
    currency.SetGem(currency.Gem() - static_cast<float>(gem));
    Varn::SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    actionBack = {};
    actionBuy.Take()();
    Back();
}

void PopUpNotEnough::NotThank() {
    if (mAnswered) return;
    mAnswered = true;
    actionBuy = {};
    actionBack.Take()();
    Back();
}

}  // namespace cog
