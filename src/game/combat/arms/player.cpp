/*
 * Runs the hero through a battle: health and armour, animation, weapons and the walks from fence
 * to fence. `Init` resets the hero, `StartShoot` takes a weapon for each equipped item, and
 * `ClearAllWeapon` puts those away before the next set or at the end of a wave. The walks are
 * chains of tweens and timers whose last step opens the item selection. Health, armour and item
 * bonuses live in `StatPlayer`, which other code shares, so changes to maximum health are followed
 * by an event.
 */
#include "game/combat/arms/player.h"

#include "core/manager_game.h"
#include "engine/animation/animator.h"
#include "engine/render/puppet.h"
#include "engine/render/world/world_text.h"
#include "engine/tween/tween.h"
#include "game/combat/arms/bag.h"
#include "game/combat/arms/bag_selection.h"
#include "game/combat/arms/weapon.h"
#include "game/combat/battle_camera.h"
#include "game/data/api_logic.h"
#include "game/data/battle_stats.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_controller.h"
#include "game/flow/screens/ui_game_play.h"
#include "utilities/ui/just_button.h"

namespace cog {

COG_COMPONENT(AmmorPlayer);
COG_COMPONENT(Varn::Player);

namespace {

constexpr float kCrossFade = 0.25f;
/// The first walk to a fence lets the hero settle before the item selection opens.
constexpr float kFirstSelectionDelay = 0.5f;
/// Weapons of the bag mode start this far apart.
constexpr float kCoolDownStep = 0.02f;

// A missing or unreadable value counts as 0, so a special attack listed without its number adds
// nothing.
float ValueAt(const StatWeapon& row, std::size_t index) {
    if (index >= row.eValue.size()) return 0;
    return APILogic::ConvertStringCommaToFloat(row.eValue[index]).value_or(0);
}

// Gives null for an index outside the list, negative ones included, so callers can pass a computed
// index unchecked.
template <class List>
const typename List::value_type* At(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

}  // namespace

void AmmorPlayer::Describe(Fields& fields) {
    fields("txtAmmor", txtAmmor)("animator", animator)("main", main);
}

// Shows whole points only: 3.7 reads as 3. At zero or below the whole display is hidden and its
// text is left as it was.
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
    skins.Describe(fields);
    fields.State("isDie", isDie)("characterSkin", characterSkin);
}

void Player::OnCreate() { ins = this; }

// Registered here and removed in `OnDisable` with the same pairs of object and method, so a hidden
// hero does not answer these events. An entry added to one list must be added to the other.
void Player::OnEnable() {
    ManagerEvent::RegEvent(EventCMD::UPDATE_HP_PLAYER, {this, &Player::UpdateHp});
    ManagerEvent::RegEvent(EventCMD::CHANGE_SPEED_GAME, {this, &Player::ChangeSpeedGame});
}

void Player::OnDisable() {
    ManagerEvent::RemoveEvent(EventCMD::UPDATE_HP_PLAYER, {this, &Player::UpdateHp});
    ManagerEvent::RemoveEvent(EventCMD::CHANGE_SPEED_GAME, {this, &Player::ChangeSpeedGame});
}

// Falls back to the hero's own node, so callers always get a usable place to fire from.
Node& Player::PosSpawnBullet() const { return posSpawnBullet ? *posSpawnBullet : node(); }

void Player::Init() {
    isDie = false;
    // The base must be set before the next line fills current health from it.
    StatPlayer::BaseHp = SaveGame::dataCharacterGroup.GetMaxHealth();
    StatPlayer::SetHpCurrent(StatPlayer::GetBaseHp());
    StatPlayer::AmmorStat = StatPlayer::HpBuffStat = StatPlayer::DamageStat = StatPlayer::Ammor = 0;
    // Raised after the figures are written, so that listeners read the new ones.
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_HP_PLAYER);
    if (animator) animator->CrossFade("idle", kCrossFade);
    SetSkin();
    CheckWeapon();
}

// `amount` is a share of the maximum and not a number of points: 0.1 with a maximum of 200 adds
// 20.
void Player::Health(float amount) {
    StatPlayer::SetHpCurrent(StatPlayer::HpCurrent() + amount * StatPlayer::GetBaseHp());
}

void Player::PlayAnimShot() {
    if (animator) animator->Play("attack");
}

void Player::Idle() {
    if (animator) animator->Play("idle");
}

void Player::Run() {
    if (animator) animator->Play("move");
}

// Mirrors the model through the sign of its x scale. Taking the absolute value first keeps its
// size and makes repeated calls harmless: -1.2 turned right becomes 1.2 and then stays so. Zero
// keeps the present facing.
void Player::SetDirection(float x) {
    if (x == 0 || !skeleton) return;
    Node& model = skeleton->node();
    Vec3 scale = model.LocalScale();
    scale.x = std::abs(scale.x) * (x > 0 ? 1.f : -1.f);
    model.SetLocalScale(scale);
}

// Compares with the muzzle and not with the hero's node; a target exactly level with it counts as
// right.
void Player::FaceToward(float targetX) { SetDirection(targetX < PosSpawnBullet().Position().x ? -1.f : 1.f); }

void Player::SetSkin() {
    characterSkin = skins.Compose();
    if (skeleton) skeleton->SetSkins(characterSkin);
}

// Hands out a weapon that is placed and shown but not set up: the caller must still call its
// `Init`. Gives null without a pool or when the object has no weapon component.
Ref<IWeapon> Player::TakeWeapon() {
    const Ref<Node> object = Pool::ins ? Pool::ins->GetWeapon() : nullptr;
    const Ref<IWeapon> weapon = object ? object->GetComponent<IWeapon>() : nullptr;
    if (!weapon) return nullptr;
    object->SetPosition(PosSpawnBullet().Position());
    object->SetActive(true);
    // The same object may be handed out again after it was put away, so it is listed here only
    // once.
    if (std::ranges::find(weapons_, weapon) == weapons_.end()) weapons_.push_back(weapon);
    return weapon;
}

void Player::CheckWeapon() {
    const Ref<IWeapon> weapon = TakeWeapon();
    if (!weapon) return;
    const DataBuild& tables = DataBuild::Instance();
    const int gun = SaveGame::dataGearGroup.CheckIdGearGun();
    // Gun ids count from 1, so id 3 reads row 2. An empty slot or an id beyond the table falls
    // back to the default gun.
    const StatWeapon* row = gun != DataGearGroup::kEmptySlot ? At(tables.listStatGearGun, gun - 1) : nullptr;
    if (!row) row = At(tables.listStatGearGun, DataBuild::kDefaultGunRow);
    // This weapon is not added to `listWeapon`, so `StopShoot` and `ClearAllWeapon` do not reach
    // it through that list.
    if (row) weapon->Init(this, *row, 0);
}

void Player::ChangeSpeedGame() {
    if (animator) animator->speed = ManagerGame::TIME_SCALE();
}

void Player::Revive() {
    Init();
    if (EnemyManager::ins) EnemyManager::ins->ClearAllEnemy();
}

void Player::RestAmmor() { StatPlayer::Ammor = 0; }

// Entry i of the specials goes with value i, so one row can both heal and armour. Healing is a
// share of maximum health, while armour is added as points up to `kArmourCap`.
void Player::OnBuff(const StatWeapon& row) {
    for (std::size_t i = 0; i < row.Special_Attack.size(); ++i) {
        if (row.Special_Attack[i] == StatWeapon::kHeal) Health(ValueAt(row, i));
        if (row.Special_Attack[i] == StatWeapon::kArmour)
            StatPlayer::Ammor = std::min(kArmourCap, StatPlayer::Ammor + ValueAt(row, i));
    }
}

void Player::StartShoot() {
    // Cleared first, so the bonuses of the items equipped last time do not carry over into this
    // count.
    StatPlayer::statBuffHp = StatPlayer::statBuffMoney = StatPlayer::statBuffLifeSteal = 0;
    const float hpBefore = StatPlayer::HpCurrent();
    const float maxBefore = StatPlayer::GetBaseHp();
    ClearAllWeapon();
    const Ref<Bag> bag = GameController::ins ? GameController::ins->bag : nullptr;
    const Ref<ItemSelectingManager> strip = bag ? bag->Strip() : nullptr;
    if (strip) strip->Reset();
    if (ItemManager::ins) {
        int index = 0;
        for (const Ref<Item>& item : ItemManager::ins->listItemEquip) {
            if (!item) continue;
            // Counted before a weapon is asked for, so an item still gives its bonus when no
            // weapon can be had.
            StatPlayer::CheckStatBuff(item->Row());
            const Ref<IWeapon> weapon = TakeWeapon();
            if (!weapon) continue;
            listWeapon.push_back(weapon);
            const Ref<UIItemSelecting> icon = strip ? strip->GetUIItemSelecting(item->Row()) : nullptr;
            // `index` grows only for weapons really taken, so the delays run 0, 0.02, 0.04 without
            // holes and the weapons do not all start together.
            weapon->Init(this, item->Row(), static_cast<float>(index++) * kCoolDownStep, icon);
        }
    }
    const float maxNow = StatPlayer::GetBaseHp();
    // If health had reached the maximum before the items were counted, it is filled to the new
    // one: 100 of 100 becomes 120 of 120, while 60 of 100 stays 60. The next line trims health
    // that is above the new maximum.
    if (hpBefore >= maxBefore) StatPlayer::SetHpCurrent(maxNow);
    if (StatPlayer::HpCurrent() > maxNow) StatPlayer::SetHpCurrent(maxNow);
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_HP_PLAYER);
}

// Stops each weapon before hiding it, then forgets the set. `weapons_` is left as it is.
void Player::ClearAllWeapon() {
    for (const Ref<IWeapon>& weapon : listWeapon) {
        if (!weapon) continue;
        weapon->StopShoot();
        weapon->SetActive(false);
    }
    listWeapon.clear();
}

// Only halts the fire: the weapons stay shown and listed, unlike after `ClearAllWeapon`.
void Player::StopShoot() {
    for (const Ref<IWeapon>& weapon : listWeapon) {
        if (weapon) weapon->StopShoot();
    }
}

void Player::EndWave() {
    ClearAllWeapon();
    Run();
}

void Player::MoveInit() {
    Run();
    // Without a controller the walk goes to where the hero already stands, so the tween still
    // completes and the start button still appears.
    const float x = GameController::ins ? GameController::ins->leftScreenPoint() + 0.3f : node().Position().x;
    Tween::MoveX(node(), x, kWalkSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(1)
        .SetManual()
        .OnComplete({this, [this] {
                         Idle();
                         if (UIGamePlay::ins && UIGamePlay::ins->btnTapToStart)
                             UIGamePlay::ins->btnTapToStart->SetActive(true);
                         // The camera keeps the distance it has from the hero now through the fence walks.
                         if (CameraController::ins) CameraController::ins->Init();
                     }});
}

void Player::MoveToFirstFence() {
    const Ref<Node> fence = EnvironmentManager::fenceCurent;
    const Ref<Node> stop = fence ? fence->Child(0) : nullptr;
    // Tested before the camera and the animation start, so without a stop nothing is set in
    // motion.
    if (!stop) return;
    CameraController::StartFollowPlayer();
    Run();
    WalkToStop(*stop, kFirstSelectionDelay);
}

void Player::MoveToNextFence() {
    const Ref<Node> fence = EnvironmentManager::fenceCurent;
    const Ref<Node> landing = fence ? fence->Child(1) : nullptr;
    const Ref<Node> stop = fence ? fence->Child(0) : nullptr;
    // The fence's child 1 is where the jump lands and child 0 is where the walk ends; both are
    // needed before the jump may begin.
    if (!landing || !stop) return;
    CameraController::StartFollowPlayer();
    if (animator) animator->Play("jump");
    managerTimer.Set("delayJump", 0.3f, [this] {
        if (animator) animator->Play("jumpEnd");
    });
    // Only x comes from the landing point. Height and depth stay the hero's own, so the jump comes
    // down on the level it left.
    const Vec3 to{landing->Position().x, node().Position().y, node().Position().z};
    Tween::Jump(node(), to, 1, 1, kJumpSeconds)
        .SetManual()
        .OnComplete({this, [this, stop] {
                         if (EnvironmentManager::Instance) EnvironmentManager::Instance->Spawnfence();
                         if (animator) animator->CrossFade("move", kCrossFade);
                         if (stop) WalkToStop(*stop, 0);
                     }});
}

// The selection opens only after the hero stands idle and the camera has stopped following. A
// delay of 0 opens it at once; a positive one, such as the 0.5 s of the first fence, goes through
// the timer.
void Player::WalkToStop(const Node& stop, float selectionDelay) {
    Tween::MoveX(node(), stop.Position().x, kWalkSeconds)
        .SetEase(Ease::Linear)
        .SetManual()
        .OnComplete({this, [this, selectionDelay] {
                         Idle();
                         CameraController::StopFollowPlayer();
                         if (selectionDelay <= 0) return OpenItemSelection();
                         managerTimer.Set("delaySHowSelectItem", selectionDelay,
                                          [this] { OpenItemSelection(); });
                     }});
}

void Player::OpenItemSelection() {
    if (EnvironmentManager::chessCurrent) EnvironmentManager::chessCurrent->SetActive(false);
    if (GameController::ins) GameController::ins->ShowSelectItem();
}

}  // namespace Varn
}  // namespace cog
