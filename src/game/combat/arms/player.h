/// The hero on the board's motor: its hit points and armour, its dress of character, gun and gear, and its
/// weapons.
#pragma once

#include "core/manager_event.h"
#include "core/manager_timer.h"
#include "engine/scene/component.h"
#include "game/data/hero_skins.h"
#include "game/data/tables/combat_rows.h"

namespace cog {

class Animator;
class IWeapon;
class Puppet;
class WorldText;

/// The armour badge over the hero.
class AmmorPlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateAmmor(float ammor);

private:
    Ref<WorldText> txtAmmor;
    Ref<Animator> animator;
    Ref<Node> main;
};

namespace Varn {

class Player final : public Component {
public:
    /// How long the hero takes to walk to a fence, and to jump one.
    static constexpr float kWalkSeconds = 2;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kArmourCap = 100;

    /// The hero made last.
    static inline Ref<Player> ins;

    void Describe(Fields& fields) override;

    /// Full health, no armour, idle, dressed, and armed with the equipped gun.
    void Init();
    /// Heals by this share of the maximum.
    void Health(float amount);
    void PlayAnimShot();
    void Idle();
    void Run();
    /// Right for x > 0, left for x < 0.
    void SetDirection(float x);
    void SetSkin();
    void CheckSkinWeapon() { SetSkin(); }
    void CheckWeapon();
    void UpdateHp() {}
    void ChangeSpeedGame();
    void Revive();
    void RestAmmor();
    /// Heals and armours by the row's item codes.
    void OnBuff(const StatWeapon& row);

    // The bag mode.
    void StartShoot();
    void ClearAllWeapon();
    void StopShoot();
    void EndWave();
    void MoveInit();
    void MoveToFirstFence();
    void MoveToNextFence();

    Node& PosSpawnBullet() const;
    /// The skins put together at the last dressing.
    const std::vector<std::string>& CharacterSkin() const { return characterSkin; }
    const std::vector<Ref<IWeapon>>& ListWeapon() const { return listWeapon; }
    /// Every weapon object this hero fetched from the pool, in the bag mode's list or not.
    const std::vector<Ref<IWeapon>>& Weapons() const { return weapons_; }

    bool isDie = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Faces left when the target lies left of the muzzle.
    friend class cog::IWeapon;
    void FaceToward(float targetX);
    Ref<IWeapon> TakeWeapon();
    void OpenItemSelection();
    /// Walks to the fence's stop and, there, opens the item selection after `selectionDelay` seconds.
    void WalkToStop(const Node& stop, float selectionDelay);

    Ref<Animator> animator;
    std::vector<Ref<IWeapon>> listWeapon;
    Ref<WorldText> txtHp;
    Ref<Puppet> skeleton;
    ManagerTimer managerTimer;
    Ref<Node> posSpawnBullet;
    std::vector<std::string> characterSkin;
    HeroSkins skins;
    std::vector<Ref<IWeapon>> weapons_;
};

}  // namespace Varn
}  // namespace cog
