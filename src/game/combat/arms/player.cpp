#include "game/combat/arms/player.h"

#include "engine/animation/animator.h"
#include "engine/render/puppet.h"
#include "engine/render/world/world_text.h"
#include "game/combat/arms/weapon.h"

namespace cog {

COG_COMPONENT(AmmorPlayer);
COG_COMPONENT(Varn::Player);

void AmmorPlayer::Describe(Fields& fields) {
    fields("txtAmmor", txtAmmor)("animator", animator)("main", main);
}

void AmmorPlayer::UpdateAmmor(float ammor) {
    if (ammor <= 0) {
        if (main) main->SetActive(false);
        return;
    }
    if (main) main->SetActive(true);
    if (animator) animator->Play("update");
    if (txtAmmor) txtAmmor->SetText(std::to_string(static_cast<int>(ammor)));
}

namespace Varn {

void Player::Describe(Fields& fields) {
    fields("animator", animator)("txtHp", txtHp)("skeleton", skeleton)("posSpawnBullet", posSpawnBullet);
    fields("listNameSkinGun", listNameSkinGun)("listNameSkin", listNameSkin);
    fields("listNameSkinBody", listNameSkinBody)("listNameSkinHead", listNameSkinHead);
    fields("listNameSkinGlasses", listNameSkinGlasses);
    fields.State("isDie", isDie)("characterSkin", characterSkin);
}

void Player::OnCreate() { ins = this; }
void Player::OnEnable() {}
void Player::OnDisable() {}

Node& Player::PosSpawnBullet() const { return posSpawnBullet ? *posSpawnBullet : node(); }

void Player::Init() { isDie = false; }
void Player::Health(float) {}
void Player::PlayAnimShot() {}
void Player::Idle() {}
void Player::Run() {}
void Player::SetDirection(float) {}
void Player::SetSkin() {}
void Player::CheckWeapon() {}
void Player::ChangeSpeedGame() {}
void Player::Revive() { Init(); }
void Player::RestAmmor() {}
void Player::OnBuff(const StatWeapon&) {}
void Player::StartShoot() {}
void Player::ClearAllWeapon() {}
void Player::StopShoot() {}
void Player::EndWave() {}
void Player::MoveInit() {}
void Player::MoveToFirstFence() {}
void Player::MoveToNextFence() {}
void Player::FaceToward(float) {}
void Player::AddSlotSkin(const std::vector<NameSkin>&, int) {}
Ref<IWeapon> Player::TakeWeapon() { return nullptr; }
void Player::OpenItemSelection() {}

}  // namespace Varn
}  // namespace cog
