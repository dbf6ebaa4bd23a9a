/// The small prompts of the battle: the ad offer of a locked gear, a break, and the bag mode's coin chest.
/// None of them pauses the battle.
#pragma once

#include "utilities/ui/panel_controller.h"

namespace cog {

class JustButton;
class Text;

class PopUpAdsItem final : public PanelController {
public:
    void Describe(Fields& fields) override;

    void ShowInit(Callback<> succ, Callback<> fail);
    void Get();
    void NoGet();

    Ref<JustButton> btnGet;
    Ref<JustButton> btnNoGet;
    Callback<> action;
    Callback<> actionfail;

private:
    void OnStart() override;
};

class PopUpBreakTime final : public PanelController {
public:
    static constexpr float kContinueAfter = 3;

    void Describe(Fields& fields) override;

    void ShowInit(Callback<> pAction);
    void ShowBtnContinue();

    Callback<> action;
    Ref<JustButton> btnContinue;

private:
    void OnStart() override;
};

class PopUpCoinAds final : public PanelController {
public:
    void Describe(Fields& fields) override;

    void ShowInit(int pNumber);
    /// Pays nothing.
    void Reward() {}

    Ref<Text> txtNumberCoin;
    Ref<JustButton> btnReward;

private:
    void OnStart() override;

    int number = 0;
};

}  // namespace cog
