/*
 * Turns the saved gears and blueprints into pooled cells, and opens a card on one gear to equip,
 * take off or upgrade it. Cells and card keep only a gear's id and look up the piece and its table
 * row afresh when they act. Each change follows one path: read the old damage and health, alter
 * the save and write it, rebuild the tab, then show the difference in a toast. An upgrade short of
 * blueprints or coins goes through an offer, whose callback ends in the same RaiseLevel and
 * ShowUpgrade as a direct purchase.
 */
#include "game/home/equipment/panel_gear.h"

#include <cmath>
#include "game/home/shop/popup_kit.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/render/puppet.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/stat_game.h"
#include "game/home/pool_home.h"
#include "game/home/tutorial/tut_home.h"
#include "game/home/ui_home.h"
#include "services/config_ids_ads.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIGearPiece);
COG_COMPONENT(UIPrintPiece);
COG_COMPONENT(UIChangeStat);
COG_COMPONENT(PanelGear);
COG_COMPONENT(PopUpStatGear);

namespace {

using HomeKit::Display;
using Varn::SaveGame;

// Bonuses are held as fractions and shown times a hundred: 0.82 becomes 82.
constexpr float kPercent = 100;
/// A blueprint short of the upgrade is made up at ten coins a blueprint.
constexpr float kCoinsABlueprint = 10;
// The card's buff line i stands for rarity i + 2; rarity 1 has no line of its own.
constexpr int kFirstBuffRarity = 2;

using HomeKit::At;

// Definition ids count from 1 and the table from 0, so id 1 is row 0. The answer may be null, and
// callers test it.
const StatGear* RowOf(const DataGearPiece& gear) {
    return At(DataBuild::Instance().listStatGear, gear.idGearDef - 1);
}

// Leaves the picture as it was when the image is unset or the list has no such entry.
void SetPicture(const Ref<Image>& image, const std::vector<Sprite>& pictures, int index) {
    if (const Sprite* picture = At(pictures, index); image && picture) image->sprite = *picture;
}

/// A bonus in hundredths, as the tab shows it: "+82%".
std::string PercentText(int hundredths) { return fmt::format("+{}%", hundredths); }

// The figures that the stat-change toast compares, in hundredths as the tab shows them.
float DamageShown() { return StatGame::Damage() * kPercent; }
float HealthShown() { return StatGame::MaxHealth() * kPercent; }

}  // namespace

// Level 1 gives the bare base. With a base of 0.1 and an increase of 0.02, level 3 gives (0.1 +
// 0.04) * 100 = 14.
float GearLevel::StatShown(const StatGear& row, int level) {
    return (row.baseStat + row.upgradeIncrease * static_cast<float>(level - 1)) * kPercent;
}

// The level is the one the gear has now, not the one it will reach. With a base of 5 and an
// increase of 3, going on from level 4 takes 5 + 3 * 3 = 14 blueprints.
int GearLevel::BlueprintsToUpgrade(const StatGear& row, int level) {
    return row.baseBlueprint + row.upgradeBlueprintIncrease * (level - 1);
}

// Grows in a straight line like the blueprints: base 100 and increase 50 ask 200 coins at level 3.
float GearLevel::CoinsToUpgrade(const StatGear& row, int level) {
    return row.baseChip + row.upgradeChipIncrease * static_cast<float>(level - 1);
}

void UIGearPiece::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("imgBg", imgBg)("txtLevel", txtLevel)("btn", btn).State("gearId", gearId);
}

void UIGearPiece::OnCreate() {
    if (btn) {
        // The id is read at the press, not when the handler is added, so a cell refilled from the
        // pool opens the gear it shows now. The tutorial hears of the press after the card has
        // been asked for.
        btn->onClick.Add(this, [this] {
            if (!UIHome::ins) return;
            UIHome::ins->ShowPopupStatGear(gearId);
            HomeTutorial::OnGearCellPressed();
        });
    }
}

// Runs again each time the cell is reused. Picture and frame numbers in the row count from 1,
// hence the steps down by one.
void UIGearPiece::Init(const DataGearPiece& gear) {
    gearId = gear.id;
    const SOSprite& pictures = DataBuild::Instance().sOSprite;
    if (const StatGear* row = RowOf(gear)) {
        SetPicture(imgIcon, pictures.listSpriteGear, row->idGear - 1);
        SetPicture(imgBg, pictures.listSpriteBgGear, row->rarity - 1);
    }
    if (txtLevel) txtLevel->SetText(fmt::format("LV.{}", gear.level));
}

void UIPrintPiece::Describe(Fields& fields) { fields("imgIcon", imgIcon)("txtNumber", txtNumber); }

// The type counts from 0 here, as an index into the saved counts, while a row's Type_Gear counts
// from 1.
void UIPrintPiece::Init(int type, int number) {
    SetPicture(imgIcon, DataBuild::Instance().sOSprite.listSpriteIconPrint, type);
    if (txtNumber) txtNumber->SetText(fmt::format("X{}", number));
}

void UIChangeStat::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("imgArrow", imgArrow)("listSprIcon", listSprIcon)("listSprArrow",
                                                                                 listSprArrow);
    fields("txtVal", txtVal);
}

// The timer starts when the node is switched on, so a toast has to be activated anew for each
// showing.
void UIChangeStat::OnEnable() {
    // It rises a little and goes back to the pool.
    CallLater("Hide", kSeconds, [this] { node().SetActive(false); });
}

void UIChangeStat::Init(int type, float val) {
    SetPicture(imgIcon, listSprIcon, type);
    // Arrow 0 stands for a gain or no change, arrow 1 for a loss.
    SetPicture(imgArrow, listSprArrow, val >= 0 ? 0 : 1);
    // The sign comes from the value and the digits from its magnitude, so -3.6 reads "-4%" without
    // a second minus.
    const auto rounded = static_cast<long long>(std::nearbyint(std::fabs(val)));
    if (txtVal) txtVal->SetText(fmt::format("{}{}%", val >= 0 ? "+" : "-", rounded));
}

// The new figures are worked out here, so the save must already hold the change, and the old ones
// must have been read before it.
void UIChangeStat::ShowChange(float oldDamage, float oldHealth) {
    const Ref<Node> toast = PoolHome::ins ? PoolHome::ins->GetUIChangeStat() : nullptr;
    if (!toast) return;
    toast->SetActive(true);
    toast->SetAsLastSibling();
    const Ref<UIChangeStat> change = toast->GetComponent<UIChangeStat>();
    if (!change) return;
    // Health is compared only when damage has stayed the same, so one toast tells of one figure.
    if (const float damage = DamageShown() - oldDamage; damage != 0) return change->Init(kDamage, damage);
    if (const float health = HealthShown() - oldHealth; health != 0) change->Init(kHealth, health);
}

void PanelGear::Describe(Fields& fields) {
    HorizontalPanelElement::Describe(fields);
    fields("contentSizeFitter", contentSizeFitter)("listSlotGear", listSlotGear)("listGearEquip",
                                                                                 listGearEquip);
    fields("txtDamage", txtDamage)("txtMaxHealth", txtMaxHealth)("skeleton", skeleton);
    skins.Describe(fields);
    fields("btnShowMerge", btnShowMerge)("emptyHint", emptyHint);
    fields.State("listGear", listGear).State("listPrint", listPrint).State("characterSkin", characterSkin);
}

void PanelGear::OnCreate() {
    HorizontalPanelElement::OnCreate();
    if (btnShowMerge) {
        btnShowMerge->onClick.Add(this, [] {
            if (UIHome::ins) UIHome::ins->ShowPopUpMergeItem();
        });
    }
}

void PanelGear::Init() { HorizontalPanelElement::Init(); }

void PanelGear::Show() {
    HorizontalPanelElement::Show();
    // Empties the tab first. Show runs again after each equip or upgrade, and without this the
    // cells would be listed twice.
    Hide();
    // The layout is held off while cells are added and comes back after kFitterDelay, when the
    // list is complete.
    if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
    UpdateGearCollect();
    UpdatePrint();
    UpdateGearEquip();
    CallLater("DelayEnableContentSize", kFitterDelay, [this] {
        if (contentSizeFitter) contentSizeFitter->SetEnabled(true);
    });
    SetSkin();
}

void PanelGear::Hide() {
    HorizontalPanelElement::Hide();
    // Switching a cell off is what frees it for the pool. The lists are cleared after that, so a
    // cell handed out again is not still counted as listed.
    for (const Ref<UIGearPiece>& cell : listGear) Display(cell.Get(), false);
    for (const Ref<UIPrintPiece>& cell : listPrint) Display(cell.Get(), false);
    listGear.clear();
    listPrint.clear();
}

void PanelGear::UpdateGearCollect() {
    if (!PoolHome::ins) return;
    const DataGearGroup& gear = SaveGame::dataGearGroup;
    for (const DataGearPiece& piece : gear.listGearCollect) {
        // Worn gears appear in the slots instead of the list.
        if (gear.CheckIsEquipById(piece.id)) continue;
        const Ref<Node> object = PoolHome::ins->GetUIGear();
        const Ref<UIGearPiece> cell = object ? object->GetComponent<UIGearPiece>() : nullptr;
        if (!cell) return;
        // Shown before the next is taken, or the pool would hand out this one again.
        object->SetActive(true);
        // The pool may hand out cells in another order than they lie under the parent; moving each
        // to the end keeps the order of the save.
        object->SetAsLastSibling();
        cell->Init(piece);
        listGear.push_back(cell);
    }
    // The hint also shows when every owned gear is worn, since those were skipped above.
    Display(emptyHint.Get(), listGear.empty());
}

void PanelGear::UpdatePrint() {
    if (!PoolHome::ins) return;
    const auto& counts = SaveGame::dataGearGroup.listNumberPrint;
    for (int type = 0; type < static_cast<int>(counts.size()); ++type) {
        // A kind with none in stock gets no cell, so a cell's place in the list is not its type.
        if (counts[type] <= 0) continue;
        const Ref<Node> object = PoolHome::ins->GetUIPrint();
        const Ref<UIPrintPiece> cell = object ? object->GetComponent<UIPrintPiece>() : nullptr;
        if (!cell) return;
        object->SetActive(true);
        object->SetAsLastSibling();
        cell->Init(type, counts[type]);
        listPrint.push_back(cell);
    }
}

void PanelGear::UpdateGearEquip() {
    DataGearGroup& gear = SaveGame::dataGearGroup;
    for (int slot = 0; slot < static_cast<int>(listGearEquip.size()); ++slot) {
        // A slot with no entry in the save counts as empty, just like one holding kEmptySlot or an
        // id that finds no gear.
        const int* uid = At(gear.listGearEqiup, slot);
        const DataGearPiece* piece =
            uid && *uid != DataGearGroup::kEmptySlot ? gear.GetGearById(*uid) : nullptr;
        const Ref<UIGearPiece> cell = listGearEquip[slot];
        // The cell and the empty slot's marker are opposites: one of them shows, never both.
        Display(cell.Get(), piece != nullptr);
        if (const Ref<Node>* marker = At(listSlotGear, slot)) Display(marker->Get(), piece == nullptr);
        if (piece && cell) cell->Init(*piece);
    }
    SetSkin();
    // The cast drops the fraction: 82.9 shows as "+82%".
    if (txtDamage) txtDamage->SetText(PercentText(static_cast<int>(DamageShown())));
    if (txtMaxHealth) txtMaxHealth->SetText(PercentText(static_cast<int>(HealthShown())));
}

void PanelGear::SetSkin() {
    // The composed list is also kept as a field, which Describe lists among the state.
    characterSkin = skins.Compose();
    if (skeleton) skeleton->SetSkins(characterSkin);
}

void PopUpStatGear::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("imgGear", imgGear)("imgStat", imgStat)("imgPrint", imgPrint)("imgBgRare", imgBgRare);
    fields("imgBgGear", imgBgGear)("txtLevel", txtLevel)("txtRarity", txtRarity)("txtName", txtName);
    fields("txtValStatBase", txtValStatBase)("txtValPrintToUpgrade", txtValPrintToUpgrade)("txtEquip",
                                                                                           txtEquip);
    fields("txtPriceUpgrade", txtPriceUpgrade)("listNameRarity", listNameRarity);
    fields("listTextStatBuff", listTextStatBuff)("listIconLock", listIconLock)("colorLock", colorLock);
    fields("colorUnlock", colorUnlock)("btnEquip", btnEquip)("btnUpgrade", btnUpgrade)("priceGroup",
                                                                                       priceGroup);
    fields("levelMax", levelMax);
    fields.State("isEquip", isEquip).State("gearId", gearId).State("chipToUpgrade", chipToUpgrade);
}

void PopUpStatGear::OnCreate() {
    PanelController::OnCreate();
    if (btnEquip) btnEquip->onClick.Add(this, [this] { Equip(); });
    if (btnUpgrade) btnUpgrade->onClick.Add(this, [this] { Updrade(); });
}

// Fills the card when it opens and again after an upgrade, so whatever depends on the level must
// be set here.
void PopUpStatGear::ShowInit(int id) {
    gearId = id;
    const DataGearGroup& gear = SaveGame::dataGearGroup;
    const DataGearPiece* piece = gear.GetGearById(id);
    const StatGear* row = piece ? RowOf(*piece) : nullptr;
    // Without a gear or a row, nothing but the id has changed.
    if (!row) return;
    const SOSprite& pictures = DataBuild::Instance().sOSprite;
    SetPicture(imgGear, pictures.listSpriteGear, row->idGear - 1);
    SetPicture(imgBgGear, pictures.listSpriteBgGear, row->rarity - 1);
    if (const Color* colour = At(pictures.listColorBgRareItem, row->rarity - 1); imgBgRare && colour)
        imgBgRare->color = *colour;
    // baseType is used as it is, counting from 0, unlike rarity and idGear.
    SetPicture(imgStat, pictures.listSpriteIconSkill, row->baseType);
    if (txtLevel) txtLevel->SetText(fmt::format("LV {}", piece->level));
    if (const std::string* rarity = At(listNameRarity, row->rarity - 1); txtRarity && rarity)
        txtRarity->SetText(*rarity);
    if (txtName) txtName->SetText(row->name);
    if (txtValStatBase)
        txtValStatBase->SetText("+" + NumberText(GearLevel::StatShown(*row, piece->level)) + "%");

    // The rows of this same gear, one of which is looked up by rarity for each buff line.
    const auto kin = DataBuild::Instance().GetStatGearByidGear(row->idGear);
    for (int i = 0; i < static_cast<int>(listTextStatBuff.size()); ++i) {
        const Ref<Text> line = listTextStatBuff[i];
        if (!line) continue;
        const auto higher = std::ranges::find(kin, i + kFirstBuffRarity, &StatGear::rarity);
        // A rarity with no row leaves its line blank instead of keeping the text of the gear shown
        // before.
        line->SetText(higher != kin.end() ? (*higher)->des : std::string());
        const bool locked = i > row->rarity - kFirstBuffRarity;
        line->color = locked ? colorLock : colorUnlock;
        if (const Ref<Node>* lock = At(listIconLock, i)) Display(lock->Get(), locked);
    }

    SetPicture(imgPrint, pictures.listSpriteIconPrint, row->Type_Gear - 1);
    const int have = gear.listNumberPrint.at(row->Type_Gear - 1);
    const int need = GearLevel::BlueprintsToUpgrade(*row, piece->level);
    if (txtValPrintToUpgrade) {
        // Red while short, green once there are enough; an exact match such as 5/5 is green.
        txtValPrintToUpgrade->SetText(
            fmt::format("<color={}>{}</color>/{}", have < need ? "#fa0000" : "#47fa00", have, need));
    }
    // This is what the button will do, not how things stand: true means the gear is not worn and a
    // press puts it on.
    isEquip = !gear.CheckIsEquipById(id);
    if (txtEquip) txtEquip->SetText(isEquip ? "EQUIP" : "UNEQUIP");
    // Kept for Updrade, so the price charged is the one the card shows.
    chipToUpgrade = GearLevel::CoinsToUpgrade(*row, piece->level);
    if (txtPriceUpgrade) txtPriceUpgrade->SetText(NumberText(chipToUpgrade));
    // At the highest level the price gives way to the maximum sign, and the button is disabled.
    const bool atMax = piece->level >= row->maxLevel;
    Display(levelMax.Get(), atMax);
    Display(priceGroup.Get(), !atMax);
    if (btnUpgrade) btnUpgrade->SetEnable(!atMax);
}

void PopUpStatGear::Equip() {
    DataGearGroup& gear = SaveGame::dataGearGroup;
    const DataGearPiece* piece = gear.GetGearById(gearId);
    const StatGear* row = piece ? RowOf(*piece) : nullptr;
    if (!row) return;
    // Read before the slot changes, as both figures are worked out from what is worn.
    const float oldDamage = DamageShown();
    const float oldHealth = HealthShown();
    // Each kind has one slot, Type_Gear - 1. Putting a gear on overwrites the id there, so the one
    // worn before needs no separate step to come off.
    gear.listGearEqiup.at(row->Type_Gear - 1) = isEquip ? gearId : DataGearGroup::kEmptySlot;
    if (isEquip) ConfigIdsAds::LogEventEquipItem();
    SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    if (isEquip) HomeTutorial::OnEquip();
    if (UIHome::GearTab()) UIHome::GearTab()->Show();
    Back();
    // Comes after the slot is written, or old and new would be equal.
    UIChangeStat::ShowChange(oldDamage, oldHealth);
}

// Works from the id alone, so it needs no open card. It checks neither the price nor the highest
// level; Updrade has done both before.
void PopUpStatGear::RaiseLevel(int id, int blueprintsTaken) {
    DataGearGroup& gear = SaveGame::dataGearGroup;
    DataGearPiece* piece = gear.GetGearById(id);
    if (!piece) return;
    int& prints = gear.listNumberPrint.at(piece->stat.Type_Gear - 1);
    // Stops at zero, since an offer may be answered after the stock has changed. Taking 0 leaves
    // the stock alone, for blueprints made up with coins.
    prints = std::max(prints - blueprintsTaken, 0);
    ++piece->level;
    SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    SaveGame::dataCollection.AddChallengeVal(ChallengeId::kGearUpgrades, 1);
}

void PopUpStatGear::ShowUpgrade(int id, float oldDamage, float oldHealth) {
    // The card may show another gear by the time an offer is answered; it is refilled only if it
    // still shows this one.
    if (gearId == id) ShowInit(id);
    if (UIHome::GearTab()) UIHome::GearTab()->Show();
    UIChangeStat::ShowChange(oldDamage, oldHealth);
    ConfigIdsAds::LogEventUpgradeItem();
}

void PopUpStatGear::Updrade() {
    const DataGearGroup& gear = SaveGame::dataGearGroup;
    const DataGearPiece* piece = gear.GetGearById(gearId);
    const StatGear* row = piece ? RowOf(*piece) : nullptr;
    // Checked again here, so the rule does not rest on the button being disabled.
    if (!row || piece->level >= row->maxLevel) return;
    const int need = GearLevel::BlueprintsToUpgrade(*row, piece->level);
    const int have = gear.listNumberPrint.at(row->Type_Gear - 1);
    // Price, old figures and id are copied now, because the card's fields may belong to another
    // gear when the callback runs.
    const float price = chipToUpgrade;
    const float oldDamage = DamageShown();
    const float oldHealth = HealthShown();
    const int id = gearId;
    const Ref<PopUpStatGear> self = this;
    // The offer's answer may come after the card has closed; it raises the gear it was made for.
    const auto completion = [self, id, oldDamage, oldHealth](int blueprintsTaken) {
        // Owned by the process and not by the card, so closing the card does not drop it. The
        // level is raised in either case; only the display depends on the card still being there.
        return Callback<>{Owner::Process(), [self, id, blueprintsTaken, oldDamage, oldHealth] {
                              RaiseLevel(id, blueprintsTaken);
                              if (self) self->ShowUpgrade(id, oldDamage, oldHealth);
                          }};
    };
    // Blueprints are settled before coins. The offer covers the whole need and takes none from the
    // stock: needing 12 with 5 in hand asks 120 coins and leaves the 5.
    if (have < need) {
        if (UIHome::ins)
            UIHome::ins->ShowPopUpNotEnough(0, completion(0), static_cast<float>(need) * kCoinsABlueprint);
        return;
    }
    DataCurrencyGroup& currency = SaveGame::dataCurrencyGroup;
    // Having exactly the price is enough. Coins are taken and saved before the level rises.
    if (price <= currency.Coin()) {
        currency.SetCoin(currency.Coin() - price);
        SaveGame::Save(TYPE_SAVE::CURRENCY_GROUP);
        RaiseLevel(id, need);
        return ShowUpgrade(id, oldDamage, oldHealth);
    }
    // Only coins are short here, so the callback still takes the blueprints.
    if (UIHome::ins) UIHome::ins->ShowPopUpNotEnough(0, completion(need), price);
}

void UIHome::ShowPopupStatGear(int gearId) { PushPanelToTop(popUpStatGear)->ShowInit(gearId); }

}  // namespace cog
