/*
 * Runs the character tab, where a hero view and a soldier view share labels and buttons. Cells
 * pass a selection up to PanelCharacter, which keeps it, redraws the details and, for heroes, buys
 * and equips; a soldier cell pays for its own upgrade and then has the panel reload. Changes go
 * into the profile first, and the views are redrawn from it. Paying and handing over are separate
 * methods, so the popup for missing coins can be given the second alone.
 */
#include "game/home/panel_character.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/render/puppet.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/home/equipment/panel_gear.h"
#include "game/home/tutorial/tut_home.h"
#include "game/home/ui_home.h"
#include "services/config_ids_ads.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UICharacterPiece);
COG_COMPONENT(UIUnitPiece);
COG_COMPONENT(PanelCharacter);

namespace {

using Varn::SaveGame;

// Places in `listTextValSkill`. The soldier view fills the first two and hides the third; the hero
// view fills all three.
constexpr int kHealthLabel = 0;
constexpr int kDamageLabel = 1;
constexpr int kBonusLabel = 2;
constexpr Color kShortPrice{1, 0, 0, 1};
constexpr Color kPrice{1, 1, 1, 1};
/// The mark on the equip button of the equipped hero.
constexpr int kEquippedMark = 1;
/// The selected look of a view switch.
constexpr int kSelectedLook = 0;
constexpr int kNotEnoughUnit = 1;

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowButton(const Ref<JustButton>& button, bool shown) {
    ComponentExtension::SetActive(button.Get(), shown);
}

}  // namespace

void UICharacterPiece::Describe(Fields& fields) {
    fields("id", id)("bgSelect", bgSelect)("iconEquip", iconEquip)("imgCharacter", imgCharacter);
    fields("btn", btn)("txtName", txtName)("panelCharacter", panelCharacter)("imgLock", imgLock);
    fields.State("isEquip", isEquip).State("isSelect", isSelect);
}

void UICharacterPiece::OnCreate() {
    if (!panelCharacter) panelCharacter = node().GetComponentInParent<PanelCharacter>();
    if (btn) btn->onClick.Add(this, [this] { OnClick(); });
}

// Keeps a copy of the row, which the panel reads back when the cell is selected or equipped. The
// equipped hero also starts as the selected one.
void UICharacterPiece::Init(const StatCharacter& row, bool pIsEquip, bool isUnlock) {
    statCharacter = row;
    SetText(txtName, row.Name);
    const auto& portraits = DataBuild::Instance().sOSprite.listSpriteCharacter;
    if (imgCharacter && row.id < static_cast<int>(portraits.size())) imgCharacter->sprite = portraits[row.id];
    Equip(pIsEquip);
    Select(pIsEquip);
    ComponentExtension::SetActive(imgLock.Get(), !isUnlock);
}

void UICharacterPiece::Equip(bool value) {
    isEquip = value;
    ComponentExtension::SetActive(iconEquip.Get(), value);
}

void UICharacterPiece::Select(bool value) {
    isSelect = value;
    ComponentExtension::SetActive(bgSelect.Get(), value);
}

// Shows the equip icon without setting `isEquip`; PanelCharacter::Equip calls Equip on the cell
// next, which sets both.
void UICharacterPiece::Unlock() {
    ComponentExtension::SetActive(iconEquip.Get(), true);
    ComponentExtension::SetActive(imgLock.Get(), false);
}

void UICharacterPiece::OnClick() {
    if (!isSelect && panelCharacter) panelCharacter->OnSelect(this);
}

void UIUnitPiece::Describe(Fields& fields) {
    fields("txtLevel", txtLevel)("txtPrice", txtPrice)("txtLevelFill", txtLevelFill)("imgBlock", imgBlock);
    fields("imgModel", imgModel)("btnUpgrade", btnUpgrade)("btnSelect", btnSelect);
    fields("listSprBtnUpgrade", listSprBtnUpgrade)("imgSliderLevel", imgSliderLevel)("imgSelect", imgSelect)(
        "id", id);
    fields.State("level", level);
}

void UIUnitPiece::OnCreate() {
    if (btnSelect) btnSelect->onClick.Add(this, [this] { OnSelect(); });
    if (btnUpgrade) btnUpgrade->onClick.Add(this, [this] { OnClickUpgrade(); });
}

Ref<PanelCharacter> UIUnitPiece::Tab() const { return node().GetComponentInParent<PanelCharacter>(); }

void UIUnitPiece::Init(int kind, int pLevel) {
    id = kind;
    level = pLevel;
    statUpgradeAlly = DataBuild::Instance().listStatUpgradeAlly.at(kind);
    const std::vector<float>& prices = statUpgradeAlly.price;
    const int most = static_cast<int>(prices.size());
    SetText(txtLevel, std::to_string(level));
    if (level < most) SetText(txtPrice, NumberText(prices[level]));
    SetText(txtLevelFill, fmt::format("{}/{}", level, most));
    if (imgSliderLevel) imgSliderLevel->fillAmount = most > 0 ? static_cast<float>(level) / most : 0;
    ComponentExtension::SetActive(imgModel.Get(), level != 0);
    ComponentExtension::SetActive(imgBlock.Get(), level == 0);
    ShowButton(btnUpgrade, level < most);
    // At the highest level there is no next price, and `prices[level]` below would read past the
    // list.
    if (level >= most || !btnUpgrade) return;
    const bool tooDear = prices[level] > SaveGame::dataCurrencyGroup.Coin();
    // A lack of coins wins over the other two looks, even for a first purchase. The look's value
    // is its place in `listSprBtnUpgrade`.
    const Look look = tooDear ? kTooDear : level == 0 ? kBuy : kUpgrade;
    if (look < static_cast<int>(listSprBtnUpgrade.size()) && btnUpgrade->img()) {
        btnUpgrade->img()->sprite = listSprBtnUpgrade[look];
    }
    if (txtPrice) txtPrice->color = tooDear ? kShortPrice : kPrice;
}

void UIUnitPiece::CheckSelect(int kind) { ComponentExtension::SetActive(imgSelect.Get(), kind == id); }

void UIUnitPiece::OnSelect() {
    if (const Ref<PanelCharacter> tab = Tab()) tab->CheckSelect(id);
}

// Takes no coins itself: OnClickUpgrade has either taken them already or handed this method to the
// popup for missing coins.
void UIUnitPiece::LevelUp() {
    // The row's id counts from 1 and the level list from 0, so row id 3 raises entry 2.
    SaveGame::dataCharacterGroup.listLevelUnit.at(statUpgradeAlly.id - 1) += 1;
    SaveGame::Save(TYPE_SAVE::CHARACTER_GROUP);
    if (const Ref<PanelCharacter> tab = Tab()) {
        // Set before the reload, which ends by selecting `idUnitSelecting`, so the upgraded unit
        // becomes the selected one.
        tab->idUnitSelecting = id;
        tab->ReloadDataSoldier();
    }
    HomeTutorial::OnUnitUpgraded();
    ConfigIdsAds::LogEventUpgradeUnit();
}

void UIUnitPiece::OnClickUpgrade() {
    const std::vector<float>& prices = statUpgradeAlly.price;
    if (level >= static_cast<int>(prices.size())) return;
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    const float price = prices[level];
    if (currency.Coin() < price) {
        if (UIHome::ins)
            UIHome::ins->ShowPopUpNotEnough(kNotEnoughUnit, {this, [this] { LevelUp(); }}, price);
        return;
    }
    // The coins go down before LevelUp, because its reload compares each cell's next price with
    // the balance to choose colour and look.
    currency.SetCoin(currency.Coin() - price);
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    LevelUp();
}

void PanelCharacter::Describe(Fields& fields) {
    HorizontalPanelElement::Describe(fields);
    fields("listUICharacterPiece", listUICharacterPiece)("btnBuy", btnBuy)("btnEquip", btnEquip);
    fields("btnUpgrade", btnUpgrade)("txtPrice", txtPrice)("iconGem", iconGem)("iconChip", iconChip);
    fields("IconSkillAdd", IconSkillAdd)("txtNameSkillAdd", txtNameSkillAdd)("listTextValSkill",
                                                                             listTextValSkill);
    fields("txtLevel", txtLevel)("txtName", txtName)("skeleton", skeleton)("mainSoldier", mainSoldier);
    fields("mainHero", mainHero)("listUIUnitPiece", listUIUnitPiece)("btnSoldier", btnSoldier)("btnhero",
                                                                                               btnhero);
    fields("modelHero", modelHero)("modelUnit", modelUnit)("listModelUnit", listModelUnit);
    fields("listNameSkin", listNameSkin);
    fields.State("Price", Price).State("typePrice", typePrice).State("idUnitSelecting", idUnitSelecting);
}

void PanelCharacter::OnCreate() {
    HorizontalPanelElement::OnCreate();
    if (btnSoldier) btnSoldier->onClick.Add(this, [this] { ShowSoldier(); });
    if (btnhero) btnhero->onClick.Add(this, [this] { ShowHero(); });
}

void PanelCharacter::Init() {
    HorizontalPanelElement::Init();
    if (btnBuy) btnBuy->onClick.Add(this, [this] { Buy(); });
    if (btnEquip) btnEquip->onClick.Add(this, [this] { Equip(); });
    if (btnUpgrade) btnUpgrade->onClick.Add(this, [this] { ShowPopUpUpgradeHero(); });
}

// Sets both sides of each pair, so one view is shown and the other hidden whatever came before.
void PanelCharacter::SwitchLooks(bool soldiers) {
    if (btnSoldier) ComponentExtension::SetActive(btnSoldier->node().Child(kSelectedLook).Get(), soldiers);
    if (btnhero) ComponentExtension::SetActive(btnhero->node().Child(kSelectedLook).Get(), !soldiers);
    ComponentExtension::SetActive(mainSoldier.Get(), soldiers);
    ComponentExtension::SetActive(mainHero.Get(), !soldiers);
    ComponentExtension::SetActive(modelUnit.Get(), soldiers);
    ComponentExtension::SetActive(modelHero.Get(), !soldiers);
}

void PanelCharacter::ShowSoldier() {
    // Each entry into this view starts at the first unit. The three hero buttons are hidden, as
    // units are upgraded from their own cells.
    idUnitSelecting = 0;
    ShowButton(btnBuy, false);
    ShowButton(btnEquip, false);
    ShowButton(btnUpgrade, false);
    SwitchLooks(true);
    ReloadDataSoldier();
}

void PanelCharacter::ReloadDataSoldier() {
    const std::vector<int>& levels = SaveGame::dataCharacterGroup.listLevelUnit;
    // A cell's place in the list is its unit kind and also the index of its level. Cells without a
    // level are left as they are.
    for (std::size_t k = 0; k < listUIUnitPiece.size() && k < levels.size(); ++k) {
        if (listUIUnitPiece[k]) listUIUnitPiece[k]->Init(static_cast<int>(k), levels[k]);
    }
    CheckSelect(idUnitSelecting);
}

// The kind must have an entry in the saved levels and in both unit tables, since `at` throws
// otherwise. Missing cells or models are merely passed over.
void PanelCharacter::CheckSelect(int kind) {
    idUnitSelecting = kind;
    for (const Ref<UIUnitPiece>& cell : listUIUnitPiece) {
        if (cell) cell->CheckSelect(kind);
    }
    for (std::size_t k = 0; k < listModelUnit.size(); ++k) {
        ComponentExtension::SetActive(listModelUnit[k].Get(), static_cast<int>(k) == kind);
    }
    // Hides the label's parent, and with it all that hangs below. ShowDataCharacter shows it again
    // for heroes.
    if (kBonusLabel < static_cast<int>(listTextValSkill.size()) && listTextValSkill[kBonusLabel]) {
        ComponentExtension::SetActive(listTextValSkill[kBonusLabel]->node().Parent().Get(), false);
    }
    const int level = SaveGame::dataCharacterGroup.listLevelUnit.at(kind);
    if (kind < static_cast<int>(listModelUnit.size()) && listModelUnit[kind]) {
        // Child 0 is the look of a bought unit, child 1 of one not yet bought.
        ComponentExtension::SetActive(listModelUnit[kind]->Child(0).Get(), level > 0);
        ComponentExtension::SetActive(listModelUnit[kind]->Child(1).Get(), level <= 0);
    }
    SetText(txtName, DataBuild::Instance().listStatAlly.at(kind).Name);
    SetText(txtLevel, fmt::format("Lv. {}/{}", level, kUnitLevels));
    const StatUpgradeAlly& row = DataBuild::Instance().listStatUpgradeAlly.at(kind);
    const bool bought = level > 0;
    if (listTextValSkill.size() > kDamageLabel) {
        // The stat lists begin at level 1, so level 3 reads entry 2. Level 0 has no entry, hence
        // the question marks.
        SetText(listTextValSkill[kHealthLabel], bought ? NumberText(row.upgradeHp.at(level - 1)) : "???");
        SetText(listTextValSkill[kDamageLabel], bought ? NumberText(row.upgradeDamage.at(level - 1)) : "???");
    }
}

// Draws the hero cells anew and selects the equipped hero, so an earlier selection is lost on
// return to this view.
void PanelCharacter::ShowHero() {
    ShowButton(btnEquip, true);
    SwitchLooks(false);
    const DataCharacterGroup& heroes = SaveGame::dataCharacterGroup;
    const auto& rows = DataBuild::Instance().listStatCharacter;
    for (const Ref<UICharacterPiece>& cell : listUICharacterPiece) {
        // The cell's id, not its place in the list, is the index of its row.
        if (!cell || cell->id >= static_cast<int>(rows.size())) continue;
        const bool equipped = cell->id == heroes.idCharacterEquip;
        cell->Init(rows[cell->id], equipped, heroes.CheckIdIsUnlock(cell->id));
        if (!equipped) continue;
        uICharacterSelect = uICharacterEqiup = cell;
        ShowDataCharacter(rows[cell->id]);
    }
}

void PanelCharacter::OnSelect(const Ref<UICharacterPiece>& cell) {
    if (!cell) return;
    if (uICharacterSelect) uICharacterSelect->Select(false);
    uICharacterSelect = cell;
    cell->Select(true);
    ShowDataCharacter(cell->statCharacter);
}

// With the gear tab present, its skins are composed for the hero; otherwise the plain skin at the
// hero's id is used. An id outside that list leaves the figure unchanged.
void DressHero(Puppet& figure, int heroId, const std::vector<std::string>& characterSkins) {
    if (UIHome::GearTab()) return figure.SetSkins(UIHome::GearTab()->skins.Compose(heroId));
    if (heroId >= 0 && heroId < static_cast<int>(characterSkins.size()))
        figure.SetSkins({characterSkins[heroId]});
}

void PanelCharacter::SetSkin(int heroId) {
    if (skeleton) DressHero(*skeleton, heroId, listNameSkin);
}

// Draws the details for a hero that is not owned, owned, or owned and equipped. For one not owned
// it also stores the price and currency that Buy will charge, so it has to run on each change of
// selection.
void PanelCharacter::ShowDataCharacter(const StatCharacter& row) {
    SetSkin(row.id);
    DataCharacterGroup& heroes = SaveGame::dataCharacterGroup;
    const bool equipped = row.id == heroes.idCharacterEquip;
    const DataCharacterPiece* owned = heroes.dataCharacter(row.id);
    ShowButton(btnBuy, !owned);
    ShowButton(btnEquip, owned != nullptr);
    ShowButton(btnUpgrade, owned != nullptr);
    if (btnEquip) {
        btnEquip->SetEnable(!equipped);
        ComponentExtension::SetActive(btnEquip->node().Child(kEquippedMark).Get(), equipped);
    }
    if (!owned) {
        const bool inGems = row.TypePrice == StatCharacter::kGems;
        ComponentExtension::SetActive(iconGem.Get(), inGems);
        ComponentExtension::SetActive(iconChip.Get(), !inGems);
        SetText(txtPrice, NumberText(row.Price));
        Price = row.Price;
        typePrice = row.TypePrice;
    }
    if (listTextValSkill.size() > kBonusLabel && listTextValSkill[kBonusLabel]) {
        ComponentExtension::SetActive(listTextValSkill[kBonusLabel]->node().Parent().Get(), true);
        // `StatAdd` holds a skill index, then a percentage: 2 and 15 show the name of skill 2 with
        // a bonus of 15 percent. An empty list falls back to skill 0 and a bonus of 0.
        const int stat = row.StatAdd.empty() ? 0 : static_cast<int>(row.StatAdd[0]);
        const auto& icons = DataBuild::Instance().sOSprite.listSpriteIconSkill;
        if (IconSkillAdd && stat < static_cast<int>(icons.size())) IconSkillAdd->sprite = icons[stat];
        SetText(txtNameSkillAdd, DataBuild::Instance().listStatSkill.at(stat).Name);
        SetText(listTextValSkill[kBonusLabel],
                "+" + NumberText(row.StatAdd.size() > 1 ? row.StatAdd[1] : 0) + "%");
    }
    if (listTextValSkill.size() > kDamageLabel) {
        // An owned hero shows the profile's figures, one not owned the base figures of the table.
        SetText(listTextValSkill[kDamageLabel],
                NumberText(owned ? heroes.GetDamageById(row.id) : row.BaseDamage));
        SetText(listTextValSkill[kHealthLabel],
                NumberText(owned ? heroes.GetMaxHealthById(row.id) : row.BaseHealth));
    }
    SetText(txtLevel, owned ? fmt::format("Lv. {}/{}", owned->level, kHeroLevels)
                            : fmt::format("Lv.1/{}", kHeroLevels));
    SetText(txtName, row.Name);
}

void PanelCharacter::Buy() {
    // Refuses a hero already owned, so a repeated press takes no second payment.
    if (!uICharacterSelect || SaveGame::dataCharacterGroup.CheckIdIsUnlock(uICharacterSelect->id)) return;
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    if (typePrice == StatCharacter::kCoins) {
        // Missing coins open a popup that receives TakeHero, while missing gems only show a note.
        // Nothing has been taken in either case.
        if (currency.Coin() < Price) {
            if (UIHome::ins)
                UIHome::ins->ShowPopUpNotEnough(kNotEnoughUnit, {this, [this] { TakeHero(); }}, Price);
            return;
        }
        currency.SetCoin(currency.Coin() - Price);
    } else if (typePrice == StatCharacter::kGems) {
        if (currency.Gem() < Price) {
            if (UIHome::ins) UIHome::ins->ShowNoti("Not enough gem");
            return;
        }
        currency.SetGem(currency.Gem() - Price);
    } else {
        // Without this return, a hero with any other price type would be handed over unpaid.
        return;
    }
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    TakeHero();
}

// Repeats Buy's test because it also serves as the popup's callback, and the selection or
// ownership may have changed before that runs.
void PanelCharacter::TakeHero() {
    if (!uICharacterSelect || SaveGame::dataCharacterGroup.CheckIdIsUnlock(uICharacterSelect->id)) return;
    SaveGame::dataCharacterGroup.AddCharacterUnlock(uICharacterSelect->id);
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kHeroesBought, 1);
    // Has to follow AddCharacterUnlock, since Equip turns away a locked hero. Its save of the
    // character group covers the unlock too.
    Equip();
    ConfigIdsAds::LogEventBuyHero();
}

void PanelCharacter::Equip() {
    if (!uICharacterSelect || !SaveGame::dataCharacterGroup.CheckIdIsUnlock(uICharacterSelect->id)) return;
    ShowButton(btnBuy, false);
    ShowButton(btnEquip, true);
    ShowButton(btnUpgrade, true);
    if (btnEquip) {
        btnEquip->SetEnable(false);
        ComponentExtension::SetActive(btnEquip->node().Child(kEquippedMark).Get(), true);
    }
    // The old cell is cleared before the new one is marked. If both are the same cell, the reverse
    // order would leave the equipped hero without its icon.
    if (uICharacterEqiup) uICharacterEqiup->Equip(false);
    uICharacterSelect->Unlock();
    uICharacterSelect->Equip(true);
    uICharacterEqiup = uICharacterSelect;
    SaveGame::dataCharacterGroup.idCharacterEquip = uICharacterSelect->id;
    SaveGame::Save(TYPE_SAVE::CHARACTER_GROUP);
    // Comes after `idCharacterEquip` is written, because the redraw compares against it to disable
    // the button and show the mark.
    ShowDataCharacter(uICharacterSelect->statCharacter);
}

void PanelCharacter::ShowPopUpUpgradeHero() {
    if (uICharacterSelect && UIHome::ins) UIHome::ins->ShowPopUpUpgradeHero(uICharacterSelect->statCharacter);
}

}  // namespace cog
