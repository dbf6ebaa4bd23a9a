#include "game/combat/arms/bag_selection.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(UIItemSelecting);
COG_COMPONENT(ItemSelectingManager);
COG_COMPONENT(InfoBag);
COG_COMPONENT(InfoBagPiece);
COG_COMPONENT(StateIdleItem);
COG_COMPONENT(StateSelectItem);
COG_COMPONENT(StateOccupiedItem);
COG_COMPONENT(StateItem);

void UIItemSelecting::Describe(Fields& fields) {
    fields("imgItem", imgItem)("imgBgCoolDown", imgBgCoolDown)("imgBg", imgBg)("imgPassive", imgPassive);
    fields("imgMainWeapon", imgMainWeapon)("btn", btn);
    fields.State("isStartCooldown", isStartCooldown)("timeCurrent", timeCurrent);
}
void UIItemSelecting::OnCreate() {}
void UIItemSelecting::Init(const StatWeapon& row) { _statWeapon = row; }
void UIItemSelecting::Update() {}

void ItemSelectingManager::Describe(Fields& fields) {
    fields("iconTemplate", iconTemplate)("parent", parent)("contentSizeFitter", contentSizeFitter);
}
void ItemSelectingManager::OnCreate() {}
void ItemSelectingManager::Reset() {}
Ref<UIItemSelecting> ItemSelectingManager::GetUIItemSelecting(const StatWeapon&) { return nullptr; }
void ItemSelectingManager::Hide() {}

void InfoBag::Describe(Fields& fields) {
    fields("txtHp", txtHp)("txtDamage", txtDamage)("txtAmmor", txtAmmor)("txtUpdateHp", txtUpdateHp);
    fields("txtUpdateDamage", txtUpdateDamage)("txtUpdateAmmor", txtUpdateAmmor)("greenColor", greenColor);
    fields("redColor", redColor)("listSprArrow", listSprArrow);
}
InfoBag::Totals InfoBag::Sum(const std::vector<Ref<Item>>&) { return {}; }
void InfoBag::UpdateText() {}
void InfoBag::CheckItem(const std::vector<Ref<Item>>&) {}
void InfoBag::Update() {}
void InfoBag::Preview(const Item&) {}
void InfoBag::ShowChange(const Ref<Text>&, float) {}

void StateIdleItem::OnEnter() {}
void StateSelectItem::OnEnter() {}
void StateOccupiedItem::OnEnter() {}

void StateItem::Describe(Fields& fields) { fields("item", item)("listState", listState); }
void StateItem::OnCreate() {}
void StateItem::Update() {}
void StateItem::ChangeState(NameStateItem) {}

}  // namespace cog
