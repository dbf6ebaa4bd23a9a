/// Damage delivered away from its cause: the arcing shot of ranged units of either side, the area blast of
/// the player's shots, and one link of a chain of lightning.
#pragma once

#include "core/manager_timer.h"
#include "game/combat/arms/shot_support.h"
#include "game/data/tables/combat_rows.h"

namespace cog {

class IEnemy;
class SpriteRenderer;
class TrailRenderer;

/// An arcing shot; it hurts the first unit of the other side that it meets.
class BulletEnemy : public Component {
public:
    /// Past this share of its arc the shot gives up where it is.
    static constexpr float kEnd = 1.2f;

    void Describe(Fields& fields) override;

    /// After the object is placed and shown. `aoe` is the radius of its hit, 0 for one unit.
    virtual void Init(Ref<Node> aim, int shooterFaction, float damageValue, Ref<IEnemy> shooter, float aoe);
    /// The end of the flight: a hit effect, and the shot is hidden.
    virtual void OnDamage();

    float speed = 10;
    float height = 5;
    int faction = 0;
    bool isStart = false;

protected:
    void Update() override;
    /// The shooter's damage at this moment, or what it was at the shot when the shooter has gone.
    float HitDamage() const;
    void HitAround(const IEnemy& first);

    Ref<Node> target;
    Vec3 startPosition;
    float horizontalProgress = 0;
    Vec2 direction;
    Ref<TrailRenderer> trailRenderer;
    float damage = 0;
    Ref<IEnemy> self;
    float aoe = 0;
};

/// Leaves a splash where it ends.
class BulletEnemy21 final : public BulletEnemy {
public:
    /// The enemy-shot template of the splash.
    static constexpr int kSplash = 9;

    void OnDamage() override;
};

/// A homing shot of the enemy side.
class BulletEnemy15 final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<Node> aim, int shooterFaction, float damageValue, Ref<IEnemy> shooter);

    float moveSpeed = 20;
    int faction = 0;

private:
    void Update() override;
    void End(const Ref<IEnemy>& victim);

    Ref<Node> posEnd;
    float damage = 0;
    Ref<IEnemy> self;
    Shots::HomingFlight flight_;
};

/// Marks a shot template as one whose hit covers an area.
class BulletEnemyAOE final : public Component {};

/// An area blast. It strikes the enemies in its circle once, in its first frame, and stays for `Time`.
class AOE final : public Component {
public:
    static constexpr float kRadius = 0.7f;
    static constexpr float kLightningRadius = 0.5f;

    void Describe(Fields& fields) override;

    /// Shows look `model` of `listModel`.
    void Init(const StatWeapon& row, int model);
    /// Strikes with a thunder effect on each enemy, and shows no look of its own.
    void InitAOELighting(const StatWeapon& row);

    float Time = 0.5f;
    float timeCurrent = 0;
    float radius = kRadius;
    bool isLighting = false;
    bool canDamage = false;

private:
    void OnEnable() override { timeCurrent = 0; }
    void Update() override;
    void Strike();
    void ShowOnly(int model);

    StatWeapon statWeapon;
    std::vector<Ref<Node>> listModel;
    Ref<Node> groundExplode;
};

/// A charge that blasts 0.8 s after it is laid.
class AOEDynamite final : public Component {
public:
    static constexpr float kFuse = 0.8f;
    /// Dynamite pictures start at this index, by level.
    static constexpr int kFirstSprite = 20;

    void Describe(Fields& fields) override;
    void Init(const StatWeapon& row);

private:
    Ref<IEnemy> _enemy;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteRenderer> _spriteRendererShadow;
    StatWeapon _statWeapon;
    ManagerTimer _managerTimer;
};

/// One link of chain lightning; it hurts the unit at its far end.
class VfxLighting final : public Component {
public:
    static constexpr float kWidth = 0.37f;
    /// A chain links this many of the enemies nearest the hero.
    static constexpr int kChainLength = 3;

    void Describe(Fields& fields) override;
    void Init(Ref<Node> from, Ref<Node> to, const StatWeapon& row);

private:
    Ref<SpriteRenderer> spr;
};

/// Lays a chain of lightning links: from `start` to the first unit, then from each unit to the next. A link
/// object without its component is passed over, and the chain goes on from the last unit linked.
void LayLightningChain(Node& start, const std::vector<Ref<IEnemy>>& units, const StatWeapon& row);
/// Chain lightning from `start` through the three enemies nearest the hero, with its sound; nothing when
/// there are none.
void FireLightningChain(Node& start, const StatWeapon& row);

}  // namespace cog
