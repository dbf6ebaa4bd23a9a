#include "game/combat/arms/bag.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/world/sprite_renderer.h"
#include "game/combat/arms/bag_selection.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(GridSlot);
COG_COMPONENT(ItemSlot);
COG_COMPONENT(Item);
COG_COMPONENT(GridAdd);
COG_COMPONENT(ContainItem);
COG_COMPONENT(ItemManager);
COG_COMPONENT(ItemDragger);
COG_COMPONENT(Bag);
COG_COMPONENT(Fence);
COG_COMPONENT(Chest);
COG_COMPONENT(ChestCoinAds);
COG_COMPONENT(ChestFavor);
COG_COMPONENT(ChestRoad);

void GridSlot::Describe(Fields& fields) {
    fields("listColor", listColor)("spr", spr)("imgLock", imgLock);
    fields.State("state", state);
}

void GridSlot::SetState(StateGridSlot value) { state = value; }
void GridSlot::SetColor(int highlight) { colorIndex_ = highlight; }

void ItemSlot::Describe(Fields& fields) { fields("layerGridSlot", layerGridSlot); }
Ref<GridSlot> ItemSlot::Probe() const { return nullptr; }

void Item::Describe(Fields& fields) {
    fields("itemName", itemName)("listItemSlot", listItemSlot)("renderer", renderer)("shadow", shadow);
    fields("collider2D", collider2D)("animator", animator)("isShake", isShake)("isAds", isAds);
    fields("spriteBgRarty", spriteBgRarty)("listColorRarity", listColorRarity)("pieceLayer", pieceLayer);
    fields.State("state", state)("id", _id)("level", level);
}

void Item::OnCreate() {}
void Item::Update() {}
void Item::Init(NameStateItem startState, int id, int itemLevel, bool ads) {
    state = startState;
    _id = id;
    level = itemLevel;
    isAds = ads;
}
void Item::SetState(NameStateItem value) { state = value; }
void Item::CheckItem() {}
void Item::Anim(std::string_view stateName) {
    if (animator) animator->CrossFade(stateName, 0.25f);
}
void Item::ResetAfterKick() {}
bool Item::FitsWholly() const { return false; }
std::vector<Ref<Item>> Item::ItemsUnder() const { return {}; }
Ref<Item> Item::FindMergePartner() const { return nullptr; }
void Item::ProbeCells() {}
void Item::ClearShapeCells() {}

void GridAdd::Describe(Fields& fields) {
    fields("listItemSlot", listItemSlot)("collider2D", collider2D)("isAds", isAds);
    fields.State("state", state);
}
void GridAdd::Init(NameStateItem startState, bool ads) {
    state = startState;
    isAds = ads;
}
void GridAdd::Check() {}
void GridAdd::Select() {}
void GridAdd::Update() {}

void ContainItem::Describe(Fields& fields) { fields("posYSpawn", posYSpawn); }
void ContainItem::SortingInit() {}
void ContainItem::Sorting() {}
void ContainItem::Add(Ref<Node>) {}
void ContainItem::Remove(Ref<Node>) {}
Vec2 ContainItem::PlaceOf(int, int) const { return {}; }
void ContainItem::Lay(bool) {}

void ItemManager::Describe(Fields& fields) {
    ContainItem::Describe(fields);
    fields("infoBag", infoBag)("listIdItemRandomInWave1", listIdItemRandomInWave1);
}
void ItemManager::OnCreate() { ins = this; }
void ItemManager::Reroll(int, int) {}
void ItemManager::CheckRefund() {}
void ItemManager::ShowItemEquip(bool) {}
void ItemManager::ShowItemPool(bool) {}
void ItemManager::AddItemPool(Ref<Node>) {}
void ItemManager::RemoveItemPool(Ref<Node>) {}
void ItemManager::AddItemEqiup(Ref<Item>) {}
void ItemManager::RemoveItemEqiup(Ref<Item>) {}
void ItemManager::Spawn(std::string_view) {}
void ItemManager::SpawnRandom(int, int) {}
void ItemManager::RefreshInfo() {}

void ItemDragger::Describe(Fields& fields) { fields("layerMask", layerMask)("layerMaskGrid", layerMaskGrid); }
void ItemDragger::CheckItemSelected(Callback<> then) { then(); }
void ItemDragger::ResetItemSelected() {}
Vec3 ItemDragger::GetTouchWorldPosition(Vec2) const { return {}; }
void ItemDragger::Update() {}
void ItemDragger::Begin(Vec2) {}
void ItemDragger::Drag(Vec2) {}
void ItemDragger::End() {}

void Bag::Describe(Fields& fields) {
    fields("infoBag", infoBag)("spr", spr)("cellSize", cellSize)("cellTemplate", cellTemplate);
    fields("spawnGrid", spawnGrid)("sizeSprFull", sizeSprFull)("posSprFull", posSprFull);
    fields("animator", _animator)("Chess", Chess)("animatorChess", animatorChess)("btnOpenChess",
                                                                                  btnOpenChess);
    fields("itemSelectingManager", itemSelectingManager);
}
void Bag::OnCreate() {}
void Bag::Init() {}
void Bag::SHow() {}
void Bag::Hide() {}
void Bag::UnlockNewGrid(const std::vector<Ref<GridSlot>>&) {}
void Bag::ShowLockedCells(bool) {}
Ref<GridSlot> Bag::Cell(int, int) const { return nullptr; }
void Bag::Build() {}
void Bag::FitFrame() {}
void Bag::BlendFrame(Vec2, Vec2) {}
void Bag::OpenChest() {}

void Fence::Describe(Fields& fields) {
    fields("listSprRenderers", listSprRenderers)("listSpr", listSpr)("animator", animator);
}
void Fence::OnCreate() {}
void Fence::PlayAnim() {
    if (animator) animator->Play("anim");
}

void Chest::Init() {}
void ChestCoinAds::Describe(Fields& fields) { fields("number", number)("animator", animator); }
void ChestFavor::Describe(Fields& fields) { fields("animator", animator); }
void ChestRoad::Describe(Fields& fields) { fields("animator", animator)("model", model); }
void ChestCoinAds::Init(float coins) { number = coins; }
void ChestCoinAds::Open() {}
void ChestFavor::Hide() {}
void ChestRoad::Hide() {}
void ChestRoad::OnEnable() {
    if (model) model->SetActive(true);
}

}  // namespace cog
