/*
 * Fills a popup with one hero's name, rarity, figures, price and perk rows, and sells levels for
 * coins. ShowInit must run first, because it stores the hero's row in stat and the later steps
 * find the saved record by that id. Both buttons check the level cap and the coins, save the
 * spending, and then go through Raise, which changes the saved level and redraws. When the coins
 * are short, Raise is handed to the not-enough popup as a callback instead.
 */
#include "game/home/popup_upgrade_hero.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/render/puppet.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/home/panel_character.h"
#include "game/home/ui_home.h"
#include "services/config_ids_ads.h"
#include "utilities/common/component_extension.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIUpgradeHeroPiece);
COG_COMPONENT(PopupUpgradeHero);

namespace {

using Varn::SaveGame;

// Indexed by Rarity - 1, so rarity 1 reads Common and 5 reads Legendary.
constexpr const char* kRarities[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
constexpr int kNotEnoughHero = 0;

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void UIUpgradeHeroPiece::Describe(Fields& fields) {
    fields("txtLevel", txtLevel)("txtDes", txtDes)("imgLock", imgLock);
}

std::string UIUpgradeHeroPiece::PerkText(const StatUpgradeHero& row) {
    // A perk adds points to the hero's own figures above the list, not a share to a stat.
    const char* figure = row.typeUpgrade == StatUpgradeHero::kHealth ? "Health" : "Damage";
    return fmt::format("{} +{}", figure, NumberText(row.value));
}

void UIUpgradeHeroPiece::Init(const StatUpgradeHero& row, bool unlocked) {
    SetText(txtLevel, std::to_string(row.level));
    SetText(txtDes, PerkText(row));
    ComponentExtension::SetActive(imgLock.Get(), !unlocked);
}

void PopupUpgradeHero::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("listUi", listUi)("skeleton", skeleton)("txtRarity", txtRarity)("imgBgRarity", imgBgRarity);
    fields("txtNameName", txtNameName)("txtDamage", txtDamage)("txtHp", txtHp)("txtPrice", txtPrice);
    fields("txtLevel", txtLevel)("btnUpgrade", btnUpgrade)("btnUpgrdeMax", btnUpgrdeMax)("listNameSkin",
                                                                                         listNameSkin);
    fields.State("price", price);
}

void PopupUpgradeHero::OnCreate() {
    PanelController::OnCreate();
    if (btnUpgrade) btnUpgrade->onClick.Add(this, [this] { UpagradePiece(); });
    if (btnUpgrdeMax) btnUpgrdeMax->onClick.Add(this, [this] { UpagradeMax(); });
}

// A hero with no saved record counts as level 1, so the popup can still show it.
int PopupUpgradeHero::Level() const {
    const DataCharacterPiece* hero = SaveGame::dataCharacterGroup.dataCharacter(stat.id);
    return hero ? hero->level : 1;
}

void PopupUpgradeHero::SetSkin(int heroId) {
    if (skeleton) DressHero(*skeleton, heroId, listNameSkin);
}

void PopupUpgradeHero::ShowLevel() { SetText(txtLevel, fmt::format("Lv {}/{}", Level(), MaxLevel())); }

void PopupUpgradeHero::ShowInit(const StatCharacter& row) {
    stat = row;
    SetText(txtNameName, row.Name);
    SetSkin(row.id);
    if (row.Rarity >= 1 && row.Rarity <= static_cast<int>(std::size(kRarities))) {
        SetText(txtRarity, kRarities[row.Rarity - 1]);
        const auto& colours = DataBuild::Instance().sOSprite.listColorBgRareItem;
        // The colour list is checked separately because its length comes from data: with 4
        // colours, rarity 5 changes only the label.
        if (imgBgRarity && row.Rarity <= static_cast<int>(colours.size()))
            imgBgRarity->color = colours[row.Rarity - 1];
    }
    const DataCharacterGroup& heroes = SaveGame::dataCharacterGroup;
    SetText(txtDamage, std::to_string(static_cast<int>(heroes.GetDamageById(row.id))));
    SetText(txtHp, std::to_string(static_cast<int>(heroes.GetMaxHealthById(row.id))));
    price = kPrice;
    SetText(txtPrice, NumberText(price));
    ShowLevel();
    UpdateStat();
    CheckIsMaxLevel();
}

void PopupUpgradeHero::UpdateStat() {
    const auto& perks = DataBuild::Instance().listStatUpgradeHero;
    const int level = Level();
    for (std::size_t k = 0; k < listUi.size() && k < perks.size(); ++k) {
        // Row k opens at level k + 1: at level 3, rows 0, 1 and 2 are unlocked and row 3 stays
        // locked.
        if (listUi[k]) listUi[k]->Init(perks[k], level - 1 >= static_cast<int>(k));
    }
}

void PopupUpgradeHero::CheckIsMaxLevel() {
    // The button's parent node is hidden, so whatever else sits under it goes too. The cap is the
    // number of perk rows in listUi.
    if (btnUpgrade) ComponentExtension::SetActive(btnUpgrade->node().Parent().Get(), Level() != MaxLevel());
}

// Raises and saves the level before the damage and health are read back, so the labels are filled
// from the new level. Takes no coins itself.
void PopupUpgradeHero::Upgrade(int levels) {
    DataCharacterPiece* hero = SaveGame::dataCharacterGroup.dataCharacter(stat.id);
    if (!hero) return;
    hero->level += levels;
    SaveGame::Save(TYPE_SAVE::CHARACTER_GROUP);
    const DataCharacterGroup& heroes = SaveGame::dataCharacterGroup;
    SetText(txtDamage, NumberText(heroes.GetDamageById(stat.id)));
    SetText(txtHp, NumberText(heroes.GetMaxHealthById(stat.id)));
    ShowLevel();
    ConfigIdsAds::LogEventUpgradeHero();
}

void PopupUpgradeHero::Raise(int levels) {
    Upgrade(levels);
    // The challenge counts levels, not purchases: a jump of 4 adds 4.
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kTalentsAndHeroLevels, static_cast<float>(levels));
    UpdateStat();
    CheckIsMaxLevel();
}

void PopupUpgradeHero::UpagradePiece() {
    if (Level() >= MaxLevel()) return;
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    if (currency.Coin() < price) {
        if (UIHome::ins) UIHome::ins->ShowPopUpNotEnough(kNotEnoughHero, {this, [this] { Raise(1); }}, price);
        return;
    }
    currency.SetCoin(currency.Coin() - price);
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    Raise(1);
}

void PopupUpgradeHero::UpagradeMax() {
    const int level = Level();
    if (level >= MaxLevel()) return;
    const int left = MaxLevel() - level;
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    const int each = static_cast<int>(price);
    const int afford = each == 0 ? 0 : static_cast<int>(currency.Coin()) / each;
    if (afford <= 0) {
        // Not even one level is affordable, so the offer covers all that remain: 7 missing levels
        // ask 70, and the callback raises the 7 captured here.
        const float offer = kOfferPerLevel * static_cast<float>(left);
        if (UIHome::ins)
            UIHome::ins->ShowPopUpNotEnough(kNotEnoughHero, {this, [this, left] { Raise(left); }}, offer);
        return;
    }
    // Takes the smaller of what is missing and what the coins cover. At level 3 of 10 with 450
    // coins and a price of 100, left is 7 and afford is 4, so 4 levels cost 400 and 50 coins
    // remain.
    const int levels = std::min(left, afford);
    currency.SetCoin(currency.Coin() - price * static_cast<float>(levels));
    SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
    Raise(levels);
}

void PopupUpgradeHero::Back() {
    PanelController::Back();
    if (!UIHome::ins || !UIHome::ins->panelCharacter) return;
    PanelCharacter& tab = *UIHome::ins->panelCharacter;
    // Selects the hero already chosen once more, which is how the tab picks up the new level.
    tab.OnSelect(tab.uICharacterSelect);
}

}  // namespace cog
