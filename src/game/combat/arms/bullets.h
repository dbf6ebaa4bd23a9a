/// The player's shots, from the hero's weapon and from item gears. A shot object carries one kind, which
/// decides what a hit does, and mostly one flight beside it, which moves it and reports arrival or a wall.
#pragma once

#include "core/manager_timer.h"
#include "engine/physics/physics.h"
#include "game/combat/arms/shot_support.h"
#include "game/data/tables/combat_rows.h"

namespace cog {

class IEnemy;
class IMoveBullet;
class TrailRenderer;

class IBullet : public Component {
public:
    /// Kinds that age give up after this long.
    static constexpr float kLifetime = 5;

    void Describe(Fields& fields) override;

    /// After the object is placed and shown.
    virtual void Init(Ref<Node> aim, const StatWeapon& stat, int shooterFaction = 0);
    /// The hit effect where the shot is.
    virtual void SpawnFxHit();
    virtual void OnHit() {}

    const StatWeapon& Row() const { return statWeapon; }
    Ref<Node> Target() const { return target; }
    Ref<IMoveBullet> Flight() const { return move; }

    float timeCurrent = 0;
    bool canDamage = false;
    int isBounce = 0;
    bool isPiercing = false;
    int faction = 0;
    bool isHit = false;

protected:
    void OnCreate() override;
    /// The kind's own frame; most kinds have none.
    virtual void Step() {}
    /// Hides a shot that has lived its time. Then counts this frame.
    void AgeOrExpire();
    void Hide() { node().SetActive(false); }

    Ref<IMoveBullet> move;
    StatWeapon statWeapon;
    Ref<Node> target;

private:
    void Update() override { Step(); }
};

/// Hurts the first unit of the other side that it meets; may pierce or bounce on.
class BulletNormal final : public IBullet {
public:
    void Init(Ref<Node> aim, const StatWeapon& stat, int shooterFaction = 0) override;

private:
    void Step() override;
    void Bounce(IEnemy& from);

    Ref<IEnemy> enemyHitCurrent;
};

/// Bursts into an area blast where it lands.
class BulletAOE final : public IBullet {
public:
    void Describe(Fields& fields) override;
    void SpawnFxHit() override;

    /// The blast's look.
    int id = 0;
};

/// Marks its target while it flies, and bursts on the target's place.
class BulletRocket final : public IBullet {
public:
    void Init(Ref<Node> aim, const StatWeapon& stat, int shooterFaction = 0) override;
    void SpawnFxHit() override;

private:
    void Step() override;

    Ref<Node> aimingpoint;
    bool updateAimPoint = false;
};

/// Strikes from above: appears on the target and bursts a moment later.
class BulletLighting final : public IBullet {
public:
    static constexpr float kStrikeDelay = 0.35f;
    static constexpr float kStays = 1;

    void Describe(Fields& fields) override;
    void Init(Ref<Node> aim, const StatWeapon& stat, int shooterFaction = 0) override;

private:
    ManagerTimer _managerTimer;
    Ref<Node> main;
};

/// Ends on the first unit of either side, and hurts nobody.
class BulletFreeze final : public IBullet {
public:
    static constexpr float kProbeLength = 0.1f;

private:
    void Step() override;
};

/// Passes enemies by and heals or strengthens the first ally it meets.
class BulletBuff final : public IBullet {
private:
    void Step() override;
};

/// Its flight alone moves and ends it.
class BulletDynamite final : public IBullet {};

/// Heals the hero by a share of its maximum.
class Leeching final : public Component {
public:
    void InitLeech(float amount);
};

/// The base of the flight rules.
class IMoveBullet : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init(Ref<Node> aim, int shooterFaction, float damageValue);
    /// A pooled hit effect where the flight is.
    void SpawnVfx();

    Ref<IBullet> ibullet;

protected:
    virtual void Step() {}
    /// The shot's hit effect, then hides it.
    void End();

    Ref<Node> target;
    Vec3 startPoint;
    float progress = 0;
    Ref<TrailRenderer> triler;
    float damage = 0;

private:
    void Update() override { Step(); }
};

/// Straight on, re-aiming only while the target stays within a few degrees of the heading.
class MoveBulletNormal final : public IMoveBullet {
public:
    static constexpr float kReaimDegrees = 10;

    void Describe(Fields& fields) override;
    void Init(Ref<Node> aim, int shooterFaction, float damageValue) override;

    float speed = 10;

private:
    void Step() override;

    Vec2 desiredDir;
    bool isMove = false;
};

/// An arc onto the target's place; arrival is the hit.
class MoveBulletPrabol final : public IMoveBullet {
public:
    static constexpr float kEnd = 1.05f;

    void Describe(Fields& fields) override;
    void Init(Ref<Node> aim, int shooterFaction, float damageValue) override;
    /// Turns the object clockwise, `rotationSpeed` degrees a second.
    void Spin();

    float speed = 5;
    float height = 1;
    float rotationSpeed = 360;
    bool isRotate = true;

private:
    void Step() override;

    Vec2 direction;
};

/// A homing missile that starts backwards and curls onto the target.
class MoveLunch final : public IMoveBullet {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<Node> aim, int shooterFaction, float damageValue) override;
    const Shots::HomingFlight& Homing() const { return flight_; }

    float moveSpeed = 20;

private:
    void Step() override;

    Ref<Node> posEnd;
    float radius = 0;
    Shots::HomingFlight flight_;
};

/// An item-projectile shot of template `templateNumber` from `from` toward `aim`; nothing without an aim.
void FireItemShot(int templateNumber, Vec3 from, Ref<Node> aim, const StatWeapon& row);
/// Three such shots at invisible aims on the target and `offset` above and below it.
void FireSpread(int templateNumber, Vec3 from, Vec3 target, float offset, const StatWeapon& row);

}  // namespace cog
