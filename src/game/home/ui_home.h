/// The home hub: the root panel of the home scene. It owns the currency counters, the side buttons, the tab
/// strip and every home popup, opens the popups through its `Show...` wrappers, shows short toasts, flies
/// reward icons to their counters, and starts a battle.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/manager_event.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Animator;
class JustButton;
class PanelCharacter;
class PanelGear;
class PanelHomeManager;
class PanelMakeup;
class PanelShop;
class PanelSkill;
class PopUpBoosterPack;
class PopUpCheckIn;
class PopUpCollection;
class PopUpGift;
class PopUpMergeItem;
class PopUpMision;
class PopUpNotEnough;
class PopUpRateUs;
class PopUpNoti;
class PopUpSetting;
class PopUpStatGame;
class PopUpStatGear;
class PopupRewardChest;
class PopupUpgradeHero;
struct StatCharacter;
class Text;
class TextInput;

class UIHome final : public PanelController {
public:
    /// Seconds that a counter takes to reach a new value.
    static constexpr float kCountSeconds = 0.5f;

    static inline Ref<UIHome> ins;

    void Describe(Fields& fields) override;

    /// The equipment and shop tabs of the home screen shown now; none elsewhere.
    static Ref<PanelGear> GearTab();
    static Ref<PanelShop> ShopTab();

    /// Binds the buttons, sets up the tabs and starts both counters from 0. The scene's manager calls it
    /// once.
    void Init() override;

    void ShowPopUpSetting();
    void ShowPopUpStat();
    /// `coin` is the whole price of what is bought; `action` runs once the gems are paid.
    void ShowPopUpNotEnough(int type, Callback<> action, float coin);
    void ShowPopUpNoti(const std::string& text);
    void ShowPopUpUpgradeHero(const StatCharacter& row);
    void SHowPopUpGift();
    void ShowPopUpRateUs();
    void ShowPopUpMision();
    void ShowPopUpCheckIn();
    /// A short toast over the screen; several may show at once.
    void ShowNoti(const std::string& text);
    /// For a chest that has just been paid for.
    void ShowPopupRewardChest(int typeChest);
    /// The card of an owned gear, by its id.
    void ShowPopupStatGear(int gearId);
    void ShowPopUpMergeItem();
    void SHowPopUpCollection();
    void ShowPopUpPackStart();

    /// Flies the icons of a reward (a `RewardId`) from a world point to what shows it, and runs `action` when
    /// the first icon launched lands. Another type flies nothing and never runs it. `icons` other than 0
    /// sets how many fly.
    void SpawnIconReward(int type, Vec3 from, Callback<> action, int icons = 0);
    static bool IsIconReward(int type);
    /// Moves a shown icon to a point near `from`, waits, and flies it to where `target` says at each step;
    /// on landing it hides the icon, plays "on" on `animator` and runs `arrival`, with the sound `Star`.
    static void Fly(const Ref<Node>& icon, Vec3 from, std::function<Vec3()> target, Ref<Animator> animator,
                    Callback<> arrival);

    void UpdateGem(float value);
    void UpdateChip(float value);

    /// Starts the battle of the stage that the main tab shows.
    void Play();
    /// The stage that the developer's entry names; none unless it is a whole number from 1 to the last stage.
    static std::optional<int> ReadDeveloperChapter(const std::string& text);

    Ref<JustButton> btnPlay;
    Ref<JustButton> btnSetting;
    Ref<JustButton> btnMision;
    Ref<JustButton> btnColltion;
    Ref<JustButton> btnGift;
    Ref<JustButton> btnCheckIn;
    Ref<JustButton> btnStat;
    Ref<JustButton> btnBosstPack;
    Ref<Animator> animatorBtnStat;
    Ref<Node> iconChip;
    Ref<Node> iconGem;
    Ref<PopUpSetting> popUpSetting;
    Ref<PopUpStatGame> popUpStatGame;
    Ref<PanelHomeManager> panelHomeManager;
    Ref<PopUpNotEnough> popUpNotEnough;
    Ref<PopUpNoti> popUpNoti;
    Ref<PopupUpgradeHero> popupUpgradeHero;
    Ref<PopUpCheckIn> popUpCheckIn;
    Ref<PopUpGift> popUpGift;
    Ref<PopUpRateUs> _popUpRateUs;
    Ref<PopUpMision> popUpMision;
    Ref<PopupRewardChest> popupRewardChest;
    Ref<PopUpStatGear> popUpStatGear;
    Ref<PopUpMergeItem> popUpMergeItem;
    Ref<PopUpCollection> popUpCollection;
    Ref<PopUpBoosterPack> popUpBoosterPack;
    Ref<Text> txtGem;
    Ref<Text> txtChip;
    float gemCurernt = 0;
    float chipCurrent = 0;
    Ref<PanelGear> panelGear;
    Ref<PanelSkill> panelSkill;
    Ref<PanelShop> panelShop;
    Ref<PanelCharacter> panelCharacter;
    Ref<PanelMakeup> panelMakeup;
    Ref<Node> mainCanvas;
    /// Shown only with the developer's cheats on.
    Ref<TextInput> inputField;
    Ref<Node> LoadingPurchase;

private:
    void OnCreate() override;
    void OnDisable() override;

    void Count(float value, float& current, const Ref<Text>& label);
    Routine IncreaseValueOverTime(float from, float to, Ref<Text> label);
    /// Where the icons of a reward fly, and what bumps when they land.
    Vec3 TargetOf(int type, Ref<Animator>& animator) const;
    Ref<Node> IconOf(int type) const;
};

/// A message that closes itself after two seconds.
class PopUpNoti final : public PanelController {
public:
    static constexpr float kSeconds = 2;

    void Describe(Fields& fields) override;
    void ShowInit(const std::string& text);

    Ref<Text> txtNoti;
    float timeCurrent = 0;

private:
    void OnEnable() override { timeCurrent = 0; }
    void Update() override;
};

}  // namespace cog
