/// The offer to pay a shortage of coins in gems: one gem for every five coins of the price, at least one.
#pragma once

#include "utilities/ui/panel_controller.h"

namespace cog {

class JustButton;
class Text;

class PopUpNotEnough final : public PanelController {
public:
    void Describe(Fields& fields) override;

    /// `coin` is the whole price of what is bought. `type` says what is bought, and changes nothing.
    void ShowInit(int type, Callback<> action, Callback<> back, float coin);
    /// The gems that `coin` costs.
    static int PriceOf(float coin);

    Ref<Text> txtNumberGem;
    /// Shown when the saved gems fall short.
    Ref<Node> imgNotEnoughGem;
    Ref<JustButton> btnBuy;
    Ref<JustButton> btnNoThank;

private:
    void OnStart() override;
    void Buy();
    void NotThank();

    Callback<> actionBuy;
    Callback<> actionBack;
    int gem = 0;
    /// A second press while the popup closes changes nothing.
    bool mAnswered = true;
};

}  // namespace cog
