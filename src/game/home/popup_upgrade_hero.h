/// The level-up popup of a hero: 100 coins a level, each level opening one perk row.
#pragma once

#include <string>
#include <vector>

#include "game/data/tables/home_rows.h"
#include "utilities/ui/panel_controller.h"

namespace cog {

class Image;
class JustButton;
class Puppet;
class Text;

/// One perk row.
class UIUpgradeHeroPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const StatUpgradeHero& row, bool unlocked);
    /// "Ally Health + 5%": a health perk is named after health, whatever stat shares its number.
    static std::string PerkText(const StatUpgradeHero& row);

    Ref<Text> txtLevel;
    Ref<Text> txtDes;
    Ref<Node> imgLock;
};

class PopupUpgradeHero final : public PanelController {
public:
    static constexpr float kPrice = 100;
    /// The level-all offer asks this much a level when the coins do not reach one.
    static constexpr float kOfferPerLevel = 10;

    void Describe(Fields& fields) override;

    void ShowInit(const StatCharacter& row);
    void UpdateStat();
    void CheckIsMaxLevel();
    void Upgrade(int levels);
    void UpagradePiece();
    void UpagradeMax();
    void SetSkin(int heroId);
    /// Closes, and shows the new level on the tab.
    void Back() override;

    StatCharacter stat;
    std::vector<Ref<UIUpgradeHeroPiece>> listUi;
    Ref<Puppet> skeleton;
    Ref<Text> txtRarity;
    Ref<Image> imgBgRarity;
    Ref<Text> txtNameName;
    Ref<Text> txtDamage;
    Ref<Text> txtHp;
    Ref<Text> txtPrice;
    Ref<Text> txtLevel;
    float price = kPrice;
    Ref<JustButton> btnUpgrade;
    Ref<JustButton> btnUpgrdeMax;
    std::vector<std::string> listNameSkin;

private:
    void OnCreate() override;
    int Level() const;
    int MaxLevel() const { return static_cast<int>(listUi.size()); }
    void ShowLevel();
    /// The levels are paid for: raise them and count them.
    void Raise(int levels);
};

}  // namespace cog
