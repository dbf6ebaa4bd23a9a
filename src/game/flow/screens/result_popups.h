/// The end of a battle: victory, defeat, and the offer to revive once.
#pragma once

#include "core/manager_timer.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Animator;
class JustButton;
class Text;

class PopUpComplete final : public PanelController {
public:
    static constexpr float kFirstReward = 0.3f;
    static constexpr float kRewardStep = 0.2f;
    static constexpr float kPercentSeconds = 2;

    void Describe(Fields& fields) override;

    void ShowInit(float chipEarn, bool isComplete);
    void ShowReward();
    void X2Chip();
    void ReturnSceneHome();
    /// Counts a percentage up over `kPercentSeconds`.
    Routine IncreaseValueOverTime(float a, float b, Ref<Text> label);
    /// The battle's time as "mm:ss"; hours are dropped.
    static std::string TimeText(float seconds);

    Ref<Text> txtChipEarn;
    Ref<JustButton> btnNoThank;
    Ref<JustButton> btnX2Chip;
    /// Shown one after another.
    std::vector<Ref<Node>> listUIreward;
    /// The result figure: "start", then "idle".
    Ref<Animator> skeletonAnimation;
    Ref<Text> txtTime;
    Ref<Text> txtDamage;
    Ref<Text> txtMonterKill;

private:
    void OnCreate() override;
    void NoThank();
    void Doubled();

    float ChipEarn = 0;
    ManagerTimer managerTimer;
};

class PopUpLose final : public PanelController {
public:
    /// The chapters from which the unit and talent shortcuts open.
    static constexpr int kUnitsFrom = 5;
    static constexpr int kTalentsFrom = 7;

    void Describe(Fields& fields) override;

    /// Runs when the popup is made, and again at each later opening, so that it logs the loss once a time.
    void Init() override;
    void Home(int indexTabHome);
    void Replay();

    Ref<JustButton> btnHome;
    Ref<JustButton> btnReplay;
    Ref<Animator> skeletonAnimation;
    Ref<Text> txtCoinEarn;
    /// Their last child is the lock badge.
    Ref<JustButton> btnHomeUnit;
    Ref<JustButton> btnHomeGear;
    Ref<JustButton> btnHomeTalent;

private:
    void OnStart() override;
    void Shortcut(JustButton& button, int tab, int fromChapter);
};

/// Holds the battle, paused, until the player revives by ad or gives up.
class PopupRevive final : public PanelController {
public:
    void Describe(Fields& fields) override;

    void ShowInit();
    void Revive();
    void No();

    Ref<JustButton> btnNo;
    Ref<JustButton> btnRevive;
    Ref<Text> txtNumberRivive;

private:
    void OnCreate() override;
    void Revived();
};

}  // namespace cog
