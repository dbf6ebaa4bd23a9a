/// The heroes and units tab: ally kinds bought and upgraded for coins, and heroes bought, equipped and
/// levelled up.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "game/data/tables/home_rows.h"
#include "game/home/panel_home_manager.h"

namespace cog {

class Image;
class JustButton;
class PanelCharacter;
class Puppet;
class Text;

/// Dresses a hero's preview in the gun and gear that are worn, from the lists the equipment tab dresses its
/// own figure from; with no equipment tab, in the character's skin of `characterSkins` alone.
void DressHero(Puppet& figure, int heroId, const std::vector<std::string>& characterSkins);

/// One hero.
class UICharacterPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const StatCharacter& row, bool pIsEquip, bool isUnlock);
    void Equip(bool value);
    void Select(bool value);
    void Unlock();
    void OnClick();

    int id = 0;
    Ref<Node> bgSelect;
    Ref<Node> iconEquip;
    Ref<Image> imgCharacter;
    StatCharacter statCharacter;
    bool isEquip = false;
    bool isSelect = false;
    Ref<JustButton> btn;
    Ref<Text> txtName;
    Ref<PanelCharacter> panelCharacter;
    Ref<Node> imgLock;

private:
    void OnCreate() override;
};

/// One ally kind.
class UIUnitPiece final : public Component {
public:
    /// The looks of the upgrade button.
    enum Look { kTooDear, kBuy, kUpgrade };

    void Describe(Fields& fields) override;

    void Init(int kind, int pLevel);
    void CheckSelect(int kind);
    void OnSelect();
    void OnClickUpgrade();

    Ref<Text> txtLevel;
    Ref<Text> txtPrice;
    Ref<Text> txtLevelFill;
    Ref<Node> imgBlock;
    Ref<Node> imgModel;
    Ref<JustButton> btnUpgrade;
    Ref<JustButton> btnSelect;
    std::vector<Sprite> listSprBtnUpgrade;
    StatUpgradeAlly statUpgradeAlly;
    Ref<Image> imgSliderLevel;
    int level = 0;
    Ref<Node> imgSelect;
    int id = 0;

private:
    void OnCreate() override;
    /// Raises the kind a level, once it is paid for.
    void LevelUp();
    Ref<PanelCharacter> Tab() const;
};

class PanelCharacter final : public HorizontalPanelElement {
public:
    /// The detail's level label counts to this.
    static constexpr int kHeroLevels = 32;
    static constexpr int kUnitLevels = 5;

    void Describe(Fields& fields) override;

    void Init() override;
    /// Opens on the soldiers.
    void Show() override { ShowSoldier(); }
    void ShowSoldier();
    void ShowHero();
    void OnSelect(const Ref<UICharacterPiece>& cell);
    void ShowDataCharacter(const StatCharacter& row);
    void ReloadDataSoldier();
    void CheckSelect(int kind);
    void SetSkin(int heroId);
    void Buy();
    void Equip();
    void ShowPopUpUpgradeHero();

    std::vector<Ref<UICharacterPiece>> listUICharacterPiece;
    Ref<UICharacterPiece> uICharacterSelect;
    Ref<UICharacterPiece> uICharacterEqiup;
    Ref<JustButton> btnBuy;
    Ref<JustButton> btnEquip;
    Ref<JustButton> btnUpgrade;
    Ref<Text> txtPrice;
    Ref<Node> iconGem;
    Ref<Node> iconChip;
    Ref<Image> IconSkillAdd;
    Ref<Text> txtNameSkillAdd;
    /// Health, damage, and the hero's bonus.
    std::vector<Ref<Text>> listTextValSkill;
    Ref<Text> txtLevel;
    Ref<Text> txtName;
    Ref<Puppet> skeleton;
    Ref<Node> mainSoldier;
    Ref<Node> mainHero;
    std::vector<Ref<UIUnitPiece>> listUIUnitPiece;
    float Price = 0;
    int typePrice = 0;
    Ref<JustButton> btnSoldier;
    Ref<JustButton> btnhero;
    Ref<Node> modelHero;
    Ref<Node> modelUnit;
    /// Child 0 is the unit, child 1 its silhouette while it is not bought.
    std::vector<Ref<Node>> listModelUnit;
    int idUnitSelecting = 0;
    std::vector<std::string> listNameSkin;

private:
    void OnCreate() override;
    /// Adds the selected hero, once it is paid for.
    void TakeHero();
    void SwitchLooks(bool soldiers);
};

}  // namespace cog
