/*
 * Lists the owned gears of one kind, lets the player put equal ones into the slots, and replaces
 * them with a single gear of the next definition. A chosen cell and its slot point at each other,
 * and either can undo the choice, so both links must be set and cleared together. SpawnItem
 * empties the slots before it reuses cells; Merge changes the save and then lists the tab again.
 */
#include "game/home/merge/popup_merge_item.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/home/equipment/panel_gear.h"
#include "game/home/shop/popup_kit.h"
#include "game/home/ui_home.h"
#include "services/config_ids_ads.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIGearMerge);
COG_COMPONENT(UIGearMergeSelecting);
COG_COMPONENT(PopUpMergeItem);

namespace {

using HomeKit::Display;
using Varn::SaveGame;

using HomeKit::At;

/// Shows a gear's picture and rarity frame; answers its row, or none.
const StatGear* ShowGear(int gearId, const Ref<Image>& icon, const Ref<Image>& frame) {
    const DataGearPiece* piece = SaveGame::dataGearGroup.GetGearById(gearId);
    const DataBuild& tables = DataBuild::Instance();
    const StatGear* row = piece ? At(tables.listStatGear, piece->idGearDef - 1) : nullptr;
    if (!row) return nullptr;
    if (const Sprite* picture = At(tables.sOSprite.listSpriteGear, row->idGear - 1); icon && picture)
        icon->sprite = *picture;
    if (const Sprite* bg = At(tables.sOSprite.listSpriteBgGear, row->rarity - 1); frame && bg)
        frame->sprite = *bg;
    return row;
}

// Cells find their popup by climbing the tree, so they must lie beneath it; elsewhere the answer
// is null.
PopUpMergeItem* PopupOf(const Component& part) {
    return part.node().GetComponentInParent<PopUpMergeItem>().Get();
}

}  // namespace

void UIGearMerge::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("imgBg", imgBg)("imgSelect", imgSelect)("btn", btn)("bgEquiped", bgEquiped);
    fields.State("gearId", gearId).State("idGearDef", idGearDef).State("isEquied", isEquied);
}

void UIGearMerge::OnCreate() {
    if (btn) btn->onClick.Add(this, [this] { Select(); });
}

void UIGearMerge::Init(int id, bool equipped) {
    gearId = id;
    isEquied = equipped;
    // A reused cell must not keep the slot of an earlier listing, or its first press would count
    // as taking back a choice.
    uIGearMergeSelecting = nullptr;
    const StatGear* row = ShowGear(id, imgIcon, imgBg);
    // Zero stands for a gear whose row was not found.
    idGearDef = row ? row->id : 0;
    rarity = row ? row->rarity : 0;
    Display(imgSelect.Get(), false);
    Display(bgEquiped.Get(), equipped);
}

void UIGearMerge::Select() {
    PopUpMergeItem* popup = PopupOf(*this);
    // Gears above the highest mergeable rarity cannot be chosen, which keeps Merge from stepping
    // past a gear's last definition.
    if (!popup || rarity > PopUpMergeItem::kHighestMergeable) return;
    // A second press on a chosen cell takes it back.
    if (uIGearMergeSelecting) return UnSelect();
    // The first gear chosen sets the definition, and the others must match it. With no slot
    // filled, any mergeable gear may start.
    if (const Ref<UIGearMerge> first = popup->GetDataCanMerge(); first && first->idGearDef != idGearDef)
        return;
    const Ref<UIGearMergeSelecting> slot = popup->GetUIMergerCanSelect();
    // With every slot filled, a further press does nothing.
    if (!slot) return;
    Display(imgSelect.Get(), true);
    slot->node().SetActive(true);
    slot->Init(gearId, this);
    uIGearMergeSelecting = slot;
}

void UIGearMerge::UnSelect() {
    // The link is cleared before the slot is touched, so the cell is free again even if the slot
    // has gone.
    const Ref<UIGearMergeSelecting> slot = std::exchange(uIGearMergeSelecting, nullptr);
    Display(imgSelect.Get(), false);
    if (!slot) return;
    slot->uIGearMerge = nullptr;
    slot->gearId = -1;
    slot->node().SetActive(false);
}

void UIGearMergeSelecting::Describe(Fields& fields) {
    fields("imgIcon", imgIcon)("imgBg", imgBg)("btn", btn).State("gearId", gearId);
}

void UIGearMergeSelecting::OnCreate() {
    if (btn) btn->onClick.Add(this, [this] { Select(); });
}

void UIGearMergeSelecting::Init(int id, const Ref<UIGearMerge>& cell) {
    gearId = id;
    uIGearMerge = cell;
    ShowGear(id, imgIcon, imgBg);
}

void UIGearMergeSelecting::Select() {
    // The cell may have been listed afresh, and no longer know this slot.
    if (const Ref<UIGearMerge> cell = std::exchange(uIGearMerge, nullptr);
        cell && cell->uIGearMergeSelecting == this)
        cell->UnSelect();
    // Repeated for a slot whose cell was gone or no longer knew it, where UnSelect did not run.
    gearId = -1;
    node().SetActive(false);
}

void PopUpMergeItem::Describe(Fields& fields) {
    PanelController::Describe(fields);
    fields("cellTemplate", cellTemplate)("spawnItem", spawnItem)("listBtn", listBtn)("lineTabCurrent",
                                                                                     lineTabCurrent);
    fields("listUiSelecting", listUiSelecting)("btnMerge", btnMerge)("emptyHint", emptyHint);
    fields.State("indexTabCurrent", indexTabCurrent)
        .State("listUiGear", listUiGear)
        .State("listPool", listPool);
}

void PopUpMergeItem::OnCreate() {
    PanelController::OnCreate();
    // One cell is made ahead and switched off, so TakeCell finds it before making another.
    if (const Ref<UIGearMerge> first = TakeCell()) first->node().SetActive(false);
    for (int i = 0; i < static_cast<int>(listBtn.size()); ++i) {
        if (!listBtn[i]) continue;
        listBtn[i]->onClick.Add(this, [this, i] {
            // Tabs count from 0 and gear types from 1. Pressing the open tab is ignored, which
            // keeps the gears already chosen.
            if (i != indexTabCurrent) SpawnItem(i + 1);
        });
    }
    if (btnMerge) btnMerge->onClick.Add(this, [this] { Merge(); });
    for (const Ref<UIGearMergeSelecting>& slot : listUiSelecting) {
        if (slot) slot->node().SetActive(false);
    }
}

void PopUpMergeItem::ShowInit() {
    CallLater("delay", kListDelay, [this] { SpawnItem(StatGear::kGun); });
}

// An inactive node marks a free cell. The caller must switch the cell on before asking for the
// next, or it gets the same one again.
Ref<UIGearMerge> PopUpMergeItem::TakeCell() {
    for (const Ref<UIGearMerge>& cell : listPool) {
        if (cell && !cell->node().IsActive()) return cell;
    }
    if (!cellTemplate || !spawnItem) return nullptr;
    const Ref<Node> object = Instantiate(cellTemplate, spawnItem.Get());
    const Ref<UIGearMerge> cell = object ? object->GetComponent<UIGearMerge>() : nullptr;
    if (cell) listPool.push_back(cell);
    return cell;
}

void PopUpMergeItem::SpawnItem(int type) {
    for (int i = 0; i < static_cast<int>(listBtn.size()); ++i) {
        // The first child of a tab button marks the open tab.
        if (listBtn[i] && listBtn[i]->node().Child(0)) listBtn[i]->node().Child(0)->SetActive(i == type - 1);
    }
    indexTabCurrent = type - 1;
    if (const Ref<JustButton>* tab = At(listBtn, indexTabCurrent); lineTabCurrent && tab && *tab)
        Tween::MoveX(*lineTabCurrent, (*tab)->node().Position().x, kLineSeconds);

    // The slots let go of their cells before the cells are listed afresh.
    for (const Ref<UIGearMergeSelecting>& slot : listUiSelecting) {
        if (slot) slot->Select();
    }
    for (const Ref<UIGearMerge>& cell : listUiGear) Display(cell.Get(), false);
    listUiGear.clear();
    const DataGearGroup& gear = SaveGame::dataGearGroup;
    // Cells are filled in sorted order and each is moved to the end, so the screen keeps that
    // order whichever cells the pool gave.
    for (const DataGearPiece& piece : APILogic::SortGear(gear.GetListGearByType(type))) {
        const Ref<UIGearMerge> cell = TakeCell();
        if (!cell) break;
        listUiGear.push_back(cell);
        cell->node().SetActive(true);
        cell->node().SetAsLastSibling();
        cell->Init(piece.id, gear.CheckIsEquipById(piece.id));
    }
    Display(emptyHint.Get(), listUiGear.empty());
}

// The cell behind the first filled slot, or null when nothing is chosen; Select compares other
// gears with it.
Ref<UIGearMerge> PopUpMergeItem::GetDataCanMerge() const {
    for (const Ref<UIGearMergeSelecting>& slot : listUiSelecting) {
        if (slot && slot->IsFilled()) return slot->uIGearMerge;
    }
    return nullptr;
}

Ref<UIGearMergeSelecting> PopUpMergeItem::GetUIMergerCanSelect() const {
    for (const Ref<UIGearMergeSelecting>& slot : listUiSelecting) {
        if (slot && !slot->IsFilled()) return slot;
    }
    return nullptr;
}

void PopUpMergeItem::Merge() {
    // Merging needs every slot filled, so a free slot ends it here.
    if (listUiSelecting.empty() || GetUIMergerCanSelect()) return;
    DataGearGroup& gear = SaveGame::dataGearGroup;
    // Copied before the inputs leave the collection.
    const int merged = listUiSelecting.front()->uIGearMerge->idGearDef + 1;
    for (const Ref<UIGearMergeSelecting>& slot : listUiSelecting) {
        // Copied because the slot's Select below sets its gearId to -1.
        const int id = slot->gearId;
        for (int& worn : gear.listGearEqiup) {
            // A worn gear may be merged too; its slot is emptied so that it does not point at a
            // gear that is gone.
            if (worn == id) worn = DataGearGroup::kEmptySlot;
        }
        std::erase_if(gear.listGearCollect, [id](const DataGearPiece& piece) { return piece.id == id; });
        slot->Select();
        SaveGame::dataCollection.AddChallengeVal(ChallengeId::kGearMerges, 1);
    }
    // Definitions of one gear must follow each other in the table: slots filled with definition 4
    // yield one gear of definition 5.
    gear.listGearCollect.emplace_back(merged);
    // Saved once, after both the removals and the addition, so this save holds the finished
    // exchange.
    SaveGame::Save(TYPE_SAVE::GEAR_GROUP);
    SpawnItem(indexTabCurrent + 1);
    ConfigIdsAds::LogEventMergeItemSuccess();
}

void PopUpMergeItem::Back() {
    PanelController::Back();
    // The tab behind still lists the gears from before; merging may have removed some or emptied a
    // slot.
    if (UIHome::GearTab()) UIHome::GearTab()->Show();
}

void UIHome::ShowPopUpMergeItem() { PushPanelToTop(popUpMergeItem)->ShowInit(); }

}  // namespace cog
