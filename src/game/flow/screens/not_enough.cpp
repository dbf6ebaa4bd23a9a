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
    fields("txtPrice", txtPrice)("notEnough", notEnough)("btnBuy", btnBuy)("btnNoThanks", btnNoThanks);
    fields.State("mPrice", mPrice);
}

int PopUpNotEnough::PriceOf(float coin) { return std::max(1, static_cast<int>(coin / kCoinsPerGem)); }

void PopUpNotEnough::OnStart() {
    btnBuy->onClick.Add(this, [this] { Buy(); });
    btnNoThanks->onClick.Add(this, [this] { NoThanks(); });
}

void PopUpNotEnough::ShowInit(int, Callback<> action, Callback<> actionBack, float coin) {
    mAction = std::move(action);
    mActionBack = std::move(actionBack);
    mPrice = PriceOf(coin);
    mAnswered = false;
    txtPrice->SetText(mPrice);
    const bool canPay = Varn::SaveGame::dataCurrencyGroup.Gem() >= static_cast<float>(mPrice);
    ComponentExtension::SetActive(notEnough.Get(), !canPay);
    btnBuy->SetEnable(canPay);
}

void PopUpNotEnough::Buy() {
    DataCurrencyGroup& currency = Varn::SaveGame::dataCurrencyGroup;
    if (mAnswered || currency.Gem() < static_cast<float>(mPrice)) return;
    mAnswered = true;
    currency.SetGem(currency.Gem() - static_cast<float>(mPrice));
    Varn::SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    mActionBack = {};
    mAction.Take()();
    Back();
}

void PopUpNotEnough::NoThanks() {
    if (mAnswered) return;
    mAnswered = true;
    mAction = {};
    mActionBack.Take()();
    Back();
}

}  // namespace cog
