#include "game/combat/arms/weapon.h"

#include "game/combat/arms/player.h"

namespace cog {

COG_COMPONENT(IWeapon);

void IWeapon::Describe(Fields& fields) {
    fields("typeFindTarget", typeFindTarget)("Mask", Mask);
    fields.State("id", id)("level", level)("isShoot", isShoot)("timeCurrent", timeCurrent);
    fields.State("coolDownStart", coolDownStart)("indexShoot", indexShoot);
}

void IWeapon::OnCreate() { ManagerEvent::RegEvent(EventCMD::RESET_CD_ALLY, {this, &IWeapon::ResetCD}); }

void IWeapon::OnDestroy() { ManagerEvent::RemoveEvent(EventCMD::RESET_CD_ALLY, {this, &IWeapon::ResetCD}); }

void IWeapon::Init(Ref<Varn::Player> player, const StatWeapon& row, float coolDown,
                   Ref<UIItemSelecting> icon) {
    _player = player;
    coolDownStart = coolDown;
    isShoot = true;
    id = row.id_Item;
    statWeapon = row;
    level = row.Level;
    timeCurrent = row.GetFireRate();
    if (const auto rule = TargetRuleOf(row.Type_Target)) typeFindTarget = *rule;
    target = nullptr;
    _uiItemSelecting = icon;
}

void IWeapon::StopShoot() {
    isShoot = false;
    if (Mask) Mask->SetActive(false);
}

Ref<Node> IWeapon::FindTypeTarget(TypeFindTarget) const { return nullptr; }

void IWeapon::Update() {}
void IWeapon::RefreshTarget() {}
void IWeapon::Shoot() {}
void IWeapon::FireBullet(Ref<Node>) {}
void IWeapon::FireChain() {}

}  // namespace cog
