/// The battle screen: the counters and buttons over the board, and the one way the battle opens its popups.
#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Animator;
class Image;
class JustButton;
class NotiAdsIn;
class PopUpAdsItem;
class PopUpBreakTime;
class PopUpBuffInGame;
class PopUpCoinAds;
class PopUpComplete;
class PopUpInfoItem;
class PopUpLose;
class PopUpNotEnough;
class PopUpSettingGamePlay;
class PopUpStatGame;
class PopUpUIHpBoss;
class PopupRevive;
class PopupTut;
class Text;
class TextInput;
struct StatWeapon;

/// Counts a label from a to b in whole numbers over `seconds` of engine time, each text followed by `suffix`,
/// and ends on b itself. It runs at every game speed, paused included.
Routine CountText(float a, float b, Ref<Text> txt, float seconds, std::string suffix = {});

class UIGamePlay final : public PanelController {
public:
    /// How long a counter takes to count to a new value.
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kExpSeconds = 0.25f;
    static constexpr float kX2Seconds = 0.5f;

    void Describe(Fields& fields) override;

    /// Set at creation; never cleared.
    static inline Ref<UIGamePlay> ins;

    /// Once a battle, from the battle's set-up. The panels' `Init` runs for copies of templates too, and the
    /// battle screen is never one.
    void Init() override;

    // Counters. The bus handlers take the payloads as raised: coins and gems as float, the wave as int.
    void UpdateCoin(float e);
    void UpdateGem(float e);
    void UpdateWave(int e);
    /// `e` is the share of the next level earned.
    void UpdateExp(float e, int level);
    /// Counts `txt` from a to b in whole numbers over `kCountSeconds` of real time, and ends on b itself.
    Routine IncreaseValueOverTime(float a, float b, Ref<Text> txt);

    // Buttons.
    void X2Speed();
    void ShowButtonX2();
    void HideButtonX2();
    void ShowTop(bool isShow);
    void ShowBottom(bool) {}
    void ShowNotiAdsIn(float duration, Callback<> action);
    void ShowPopUpWarningBoss();
    /// A boss is coming: its banner's pictures and letters are made ahead.
    void WarmPopUpWarningBoss() const;
    /// Icons that fly from a world position to the stats button.
    void SpawnIconSkill(Vec3 pos, int number, int id);
    void SpawnIconCoin(Vec3 pos, int number, int id);
    void UpdatePriceReroll(float) {}

    // Popups.
    void ShowPopUpSetting();
    void ShowPopUpStat();
    void ShowPopUpComplete(float chipEarn, bool isComplete);
    void ShowPopUpLose();
    /// Opens nothing once the battle is won.
    void ShowPopUpRevive();
    void ShowPopUpInfoItem(const StatWeapon& statWeapon);
    /// Opens nothing when no buff can gain a level.
    void ShowPopUpBuffInGame(int levelAdd);
    /// A level-up's popup is coming: its large pictures and its letters are made ahead.
    void WarmPopUpBuffInGame() const;
    /// The battle's end may be near or has come, and its popup is made ahead of opening: the victory's, or
    /// the offer to revive or the defeat's, whichever a loss would open.
    void WarmPopUpComplete() const;
    void WarmPopUpLose() const;
    void ShowPopupUiHpBoss();
    void ShowPopNotEnough(int type, Callback<> actionBuy, Callback<> actionBack, float coin);
    void ShowPopBreakTime(Callback<> action);
    void ShowPopUpCoinAds(int number);
    void ShowPopUpAdsItem(Callback<> succ, Callback<> fail);
    void ShowPopUpTut(int type, bool isSHowBtn);
    void HidePopUpShopGame();

    // The bag mode's buttons: each first drops an item that the finger holds.
    void Fight();
    void Reroll();
    void RerollAds();
    void ShowInter() {}
    static bool IsFloat(std::string_view text);

    /// Whether a panel is on this screen's stack.
    bool IsOpen(const PanelController* panel) const;

    /// Closes one panel wherever it lies on the stack.
    void ClosePanel(PanelController& panel);
    /// Passes over the boss bar, which only closes itself.
    void PopChildrenThenParent() override;

    Ref<TextInput> inputRoll;
    /// "level-wave": the enemy manager then plays that wave. Empty in normal play.
    Ref<TextInput> inputWave;

    float coinCurrent = 0;
    float gemCurrent = 0;

    Ref<Node> Top;
    Ref<Text> txtCoin;
    Ref<Text> txtGem;
    Ref<Text> txtWave;
    Ref<Animator> animCoin;
    Ref<Animator> animBtnStat;
    /// Its parent is the bar group that the level-up popup borrows.
    Ref<Image> _imageSlideExp;
    Ref<Node> vfxSlideExp;
    Ref<Text> txtLevelExp;
    Curve curveValExp;
    Ref<Animator> _animatorSlideExp;
    /// Its third child's first child is the owned badge.
    Ref<JustButton> btnX2;
    Ref<JustButton> btnStat;
    Ref<JustButton> btnSetting;
    /// Where flying coins land.
    Ref<Node> imgCoin;

    Ref<PopUpComplete> popUpComplete;
    Ref<PopUpLose> popUpLose;
    Ref<PopUpInfoItem> popUpInfoItem;
    Ref<PopUpBuffInGame> popUpBuffInGame;
    Ref<PopUpStatGame> popUpStatGame;
    Ref<PopUpUIHpBoss> popUpUIHpBoss;
    Ref<PopUpNotEnough> popUpNotEnough;
    Ref<PopUpBreakTime> popUpBreakTime;
    Ref<PopUpCoinAds> popUpCoinAds;
    /// A template that removes its own copies.
    Ref<Node> popUpWarningBoss;
    Ref<PopUpSettingGamePlay> poipPopUpSettingGamePlay;
    Ref<PopupRevive> _popupRevive;
    Ref<PopupTut> popupTut;
    Ref<JustButton> btnTapToStart;
    Ref<JustButton> btnTut;
    /// The dim layer of the base hint; child 0 is its pointer.
    Ref<Node> bgTut;
    Ref<PopUpAdsItem> _popUpAdsItem;
    /// Where the board puts its bin.
    Ref<Node> posTrash;
    Ref<NotiAdsIn> notiAdsIn;
    Ref<JustButton> btnFight;
    Ref<JustButton> btnReroll;
    Ref<JustButton> btnRerollAds;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ApplyX2();
    Ref<Node> X2Badge() const;
    void SpawnIcon(Vec3 pos, int number, const Sprite* sprite);
    Routine FlyIcon(Ref<Node> icon, Vec3 scatter);

    Tween mExpFill;
    Tween mExpGlow;
};

}  // namespace cog
