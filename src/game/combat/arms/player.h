/// The hero on the board's motor: its hit points and armour, its dress of character, gun and gear, and its
/// weapons.
#pragma once

#include "core/manager_event.h"
#include "core/manager_timer.h"
#include "engine/scene/component.h"
#include "game/data/tables/combat_rows.h"

namespace cog {

class Animator;
class IWeapon;
class Puppet;
class WorldText;

/// The skins of one gear slot for one hero, by the gear's `index` - 1.
struct NameSkin {
    std::vector<std::string> listNameSkin;

    void Describe(Fields& fields) { fields("listNameSkin", listNameSkin); }
};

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
    void AddSlotSkin(const std::vector<NameSkin>& slotSkins, int slot);
    Ref<IWeapon> TakeWeapon();
    void OpenItemSelection();

    Ref<Animator> animator;
    std::vector<Ref<IWeapon>> listWeapon;
    Ref<WorldText> txtHp;
    Ref<Puppet> skeleton;
    ManagerTimer managerTimer;
    Ref<Node> posSpawnBullet;
    std::vector<std::string> characterSkin;
    std::vector<std::string> listNameSkinGun{"weapons/weapon2", "weapons/weapon6", "weapons/weapon3",
                                             "weapons/weapon4", "weapons/weapon5", "weapons/weapon6"};
    std::vector<std::string> listNameSkin{"character/bunny", "character/cat",  "character/cat2",
                                          "character/chick", "character/duck", "character/fox",
                                          "character/gator"};
    std::vector<NameSkin> listNameSkinBody;
    std::vector<NameSkin> listNameSkinHead;
    std::vector<NameSkin> listNameSkinGlasses;
    std::vector<Ref<IWeapon>> weapons_;
};

}  // namespace Varn
}  // namespace cog
