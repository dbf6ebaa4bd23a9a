/// The equipment tab: the gears owned, the four slots and what they hold, the blueprints in stock, the
/// hero wearing it all, and the damage and health that result; and the card of one gear, where it is worn,
/// taken off or upgraded.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "game/combat/arms/player.h"
#include "game/data/saves/data_gear_group.h"
#include "game/home/panel_home_manager.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class GridLayout;
class Image;
class JustButton;
class Puppet;
class Text;

/// The level-dependent figures of a gear.
struct GearLevel {
    static float StatShown(const StatGear& row, int level);
    static int BlueprintsToUpgrade(const StatGear& row, int level);
    static float CoinsToUpgrade(const StatGear& row, int level);
};

/// A cell of one owned gear. It keeps the gear's id, since the list of gears moves as it changes.
class UIGearPiece final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const DataGearPiece& gear);

    Ref<Image> imgIcon;
    Ref<Image> imgBg;
    Ref<Text> txtLevel;
    Ref<JustButton> btn;
    int gearId = -1;

private:
    void OnCreate() override;
};

/// A count of blueprints of one kind; also the flying blueprint icon.
class UIPrintPiece final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(int type, int number);

    Ref<Image> imgIcon;
    Ref<Text> txtNumber;
};

/// A short toast of how much damage or health an equip or an upgrade changed.
class UIChangeStat final : public Component {
public:
    static constexpr int kDamage = 0;
    static constexpr int kHealth = 1;
    static constexpr float kSeconds = 1.2f;

    void Describe(Fields& fields) override;
    void Init(int type, float val);
    /// Takes a toast from the home pool and fills it with the change from the figures given, damage first.
    static void ShowChange(float oldDamage, float oldHealth);

    Ref<Image> imgIcon;
    Ref<Image> imgArrow;
    std::vector<Sprite> listSprIcon;
    std::vector<Sprite> listSprArrow;
    Ref<Text> txtVal;

private:
    void OnEnable() override;
};

class PanelGear final : public HorizontalPanelElement {
public:
    static constexpr float kFitterDelay = 0.02f;

    void Describe(Fields& fields) override;

    void Init() override;
    void Show() override;
    void Hide() override;

    void UpdateGearCollect();
    void UpdatePrint();
    void UpdateGearEquip();
    void SetSkin();

    std::vector<Ref<UIGearPiece>> listGear;
    Ref<GridLayout> contentSizeFitter;
    std::vector<Ref<UIPrintPiece>> listPrint;
    std::vector<Ref<Node>> listSlotGear;
    std::vector<Ref<UIGearPiece>> listGearEquip;
    Ref<Text> txtDamage;
    Ref<Text> txtMaxHealth;
    Ref<Puppet> skeleton;
    std::vector<std::string> characterSkin;
    HeroSkins skins;
    Ref<JustButton> btnShowMerge;
    /// Says where gears come from while none is listed.
    Ref<Node> emptyHint;

private:
    void OnCreate() override;
};

/// The card of one gear.
class PopUpStatGear final : public PanelController {
public:
    void Describe(Fields& fields) override;

    void ShowInit(int gearId);
    void Equip();
    void Updrade();

    Ref<Image> imgGear;
    Ref<Image> imgStat;
    Ref<Image> imgPrint;
    Ref<Image> imgBgRare;
    Ref<Image> imgBgGear;
    Ref<Text> txtLevel;
    Ref<Text> txtRarity;
    Ref<Text> txtName;
    Ref<Text> txtValStatBase;
    Ref<Text> txtValPrintToUpgrade;
    Ref<Text> txtEquip;
    Ref<Text> txtPriceUpgrade;
    std::vector<std::string> listNameRarity;
    std::vector<Ref<Text>> listTextStatBuff;
    std::vector<Ref<Node>> listIconLock;
    Color colorLock;
    Color colorUnlock;
    bool isEquip = true;
    int gearId = -1;
    Ref<JustButton> btnEquip;
    Ref<JustButton> btnUpgrade;
    /// Shown with the price while the gear can still rise.
    Ref<Node> priceGroup;
    float chipToUpgrade = 0;
    Ref<Node> levelMax;

private:
    void OnCreate() override;
    /// Raises a gear by one level, whether or not its card is still open; the price is paid already.
    static void RaiseLevel(int gearId, int blueprintsTaken);
    void ShowUpgrade(int gearId, float oldDamage, float oldHealth);
};

}  // namespace cog
