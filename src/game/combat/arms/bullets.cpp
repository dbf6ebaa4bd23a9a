/*
 * Fires pooled shots and runs what they do on a hit and how they fly. A shot pairs an IBullet,
 * which holds the weapon row and the hit rules, with an optional IMoveBullet, which moves the
 * node; IBullet::OnCreate links the two, and each runs its own Step every frame. Firing places the
 * object first and then calls Init, which passes the aim on to the flight. A flight that arrives
 * or meets a wall calls End, which goes back through the kind's SpawnFxHit, so area blasts start
 * there. As the objects are reused, Init has to reset whatever the last shot left behind.
 */
#include "game/combat/arms/bullets.h"

#include <fmt/core.h>

#include "core/ez.h"
#include "engine/render/world/lines.h"
#include "engine/render/world/sprite_renderer.h"
#include "game/combat/arms/enemy_bullets.h"
#include "game/combat/arms/player.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/api_logic.h"
#include "game/data/data_build.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/enemy_manager.h"

namespace cog {

COG_COMPONENT(IBullet);
COG_COMPONENT(BulletNormal);
COG_COMPONENT(BulletAOE);
COG_COMPONENT(BulletRocket);
COG_COMPONENT(BulletLighting);
COG_COMPONENT(BulletFreeze);
COG_COMPONENT(BulletBuff);
COG_COMPONENT(BulletDynamite);
COG_COMPONENT(Leeching);
COG_COMPONENT(IMoveBullet);
COG_COMPONENT(MoveBulletNormal);
COG_COMPONENT(MoveBulletPrabol);
COG_COMPONENT(MoveLunch);

namespace {

/// The first value of a row's special attacks, as a number; 0 when it is missing or no number.
float FirstValue(const StatWeapon& row) {
    if (row.eValue.empty()) return 0;
    return APILogic::ConvertStringCommaToFloat(row.eValue.front()).value_or(0);
}

Ref<Varn::Pool> Pool() { return Varn::Pool::ins; }

}  // namespace

// The shot is placed before Init because the flight takes its start point and first heading from
// the node's position. Faction 0 is passed as the shooter's side. A pooled object without an
// IBullet is left as placed.
void FireItemShot(int templateNumber, Vec3 from, Ref<Node> aim, const StatWeapon& row) {
    if (!aim || !Pool()) return;
    const Ref<Node> shot = Shots::Place(Pool()->GetItemSpawnGear(templateNumber), from);
    if (const Ref<IBullet> bullet = shot ? shot->GetComponent<IBullet>() : nullptr) bullet->Init(aim, row, 0);
}

// With a target at height 2 and an offset of 0.5, the three aims stand at 1.5, 2 and 2.5.
void FireSpread(int templateNumber, Vec3 from, Vec3 target, float offset, const StatWeapon& row) {
    if (!Pool()) return;
    // Each shot takes an aim of its own, shown so that the next one is another.
    for (const float shift : {-offset, 0.f, offset})
        FireItemShot(templateNumber, from, Shots::Place(Pool()->GetFakeTarget(), target + Vec3(0, shift, 0)),
                     row);
}

void IBullet::Describe(Fields& fields) {
    fields.State("timeCurrent", timeCurrent)("canDamage", canDamage)("isBounce", isBounce);
    fields.State("isPiercing", isPiercing)("faction", faction)("isHit", isHit)("target", target);
}

// Links kind and flight both ways: the kind starts the flight in Init, and the flight reports its
// end through `ibullet`. A kind without a flight leaves `move` empty, which later code checks for.
void IBullet::OnCreate() {
    move = GetComponent<IMoveBullet>();
    if (move) move->ibullet = this;
}

void IBullet::Init(Ref<Node> aim, const StatWeapon& stat, int shooterFaction) {
    target = aim;
    canDamage = true;
    isHit = false;
    faction = shooterFaction;
    isBounce = 0;
    isPiercing = false;
    // The flight reads the node's current position here, so the object must already stand at its
    // starting place.
    if (move) move->Init(aim, shooterFaction, stat.Damage);
    timeCurrent = 0;
    statWeapon = stat;
    const auto& sprites = DataBuild::Instance().sOSprite.listSpriteGearItem;
    const Ref<Node> holder = node().Child(0);
    const Ref<Node> picture = holder ? holder->Child(0) : nullptr;
    const Ref<SpriteRenderer> renderer = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
    // Ids count from 1, so id 1 takes the first sprite. An id outside the list leaves the
    // renderer's sprite unchanged.
    if (renderer && stat.id >= 1 && stat.id <= static_cast<int>(sprites.size()))
        renderer->sprite = sprites[static_cast<std::size_t>(stat.id - 1)];
    for (const int code : stat.Special_Attack) {
        if (code == StatWeapon::kPierce) isPiercing = true;
        // Both codes may be present, giving a shot that pierces and bounces. The bounce count is
        // the row's first value cut to a whole number, so 2.7 gives 2, and a missing value gives
        // 0.
        if (code == StatWeapon::kBounce) isBounce = static_cast<int>(FirstValue(stat));
    }
}

void IBullet::SpawnFxHit() {
    if (Pool()) Shots::Place(Pool()->GetVfxHit(), node().Position());
    isHit = true;
}

// The age is tested before this frame is added. At steps of 1, five calls bring it to 5 and the
// sixth hides the shot. The caller's Step still runs to its end in that frame.
void IBullet::AgeOrExpire() {
    if (timeCurrent >= kLifetime) {
        timeCurrent = 0;
        Hide();
    }
    timeCurrent += Ez::TimeMod();
}

void BulletNormal::Init(Ref<Node> aim, const StatWeapon& stat, int shooterFaction) {
    IBullet::Init(aim, stat, shooterFaction);
    // Forgets the unit hit by the previous use, which this shot would otherwise pass through
    // unhurt.
    enemyHitCurrent = nullptr;
}

void BulletNormal::Step() {
    AgeOrExpire();
    const Ref<Collider> hit = Shots::Probe(node(), Ez::TimeMod());
    if (!hit || !canDamage) return;
    const Ref<IEnemy> unit = Shots::UnitOf(*hit);
    // A piercing shot can overlap one unit for several frames; remembering the last unit hit keeps
    // it from being hurt in each of them. Only one unit is remembered, so coming back to an
    // earlier one after hitting another hurts it again.
    if (!unit || unit->faction == faction || unit == enemyHitCurrent) return;
    enemyHitCurrent = unit;
    // A shot that does not pierce is spent here, before the damage is dealt. Bounce below may show
    // it again.
    if (!isPiercing) {
        Hide();
        canDamage = false;
    }
    SpawnFxHit();
    unit->OnDamage(statWeapon);
    Bounce(*unit);
}

void BulletNormal::Bounce(IEnemy& from) {
    // The count drops before it is tested, so it stands for the units hit and not for the jumps
    // between them: a value of 3 allows three hits with two jumps. A shot without bounces just
    // goes below 0, which Init resets.
    --isBounce;
    if (isBounce <= 0 || !EnemyManager::ins) return;
    const Ref<IEnemy> next = EnemyManager::ins->GetEnemyClosetEnemy(from);
    if (!next) return;
    target = &next->node();
    // Undoes the Hide in Step for a shot that does not pierce. Without a next unit this is not
    // reached, and that shot stays hidden.
    node().SetActive(true);
    canDamage = false;
    // Restarts the flight from the place of the hit. This has to follow the line that clears
    // `canDamage`, since MoveBulletNormal and MoveBulletPrabol set it back to true in their Init.
    if (move) move->Init(target, 0, 0);
}

void BulletAOE::Describe(Fields& fields) {
    IBullet::Describe(fields);
    fields("id", id);
}

// Runs when the flight ends, at the shot's own place, and hands the weapon row to the pooled
// blast.
void BulletAOE::SpawnFxHit() {
    IBullet::SpawnFxHit();
    if (!Pool()) return;
    const Ref<Node> blast = Shots::Place(Pool()->GetAOE(), node().Position());
    if (const Ref<AOE> aoe = blast ? blast->GetComponent<AOE>() : nullptr) aoe->Init(statWeapon, id);
}

void BulletRocket::Init(Ref<Node> aim, const StatWeapon& stat, int shooterFaction) {
    IBullet::Init(aim, stat, shooterFaction);
    // The marker is a pooled object of its own, not a child of the rocket, so Step has to move it
    // along with the target and SpawnFxHit has to hide it.
    aimingpoint = Pool() && aim ? Shots::Place(Pool()->GetAimPoint(), aim->Position()) : nullptr;
    updateAimPoint = true;
}

void BulletRocket::Step() {
    if (updateAimPoint && target && aimingpoint) aimingpoint->SetPosition(target->Position());
}

void BulletRocket::SpawnFxHit() {
    IBullet::SpawnFxHit();
    // The blast goes to where the target is now, while the base hit effect stays at the rocket.
    // The rocket's own place is used only when there is no target.
    const Vec3 at = target ? target->Position() : node().Position();
    if (Pool()) {
        const Ref<Node> blast = Shots::Place(Pool()->GetAOE(), at);
        if (const Ref<AOE> aoe = blast ? blast->GetComponent<AOE>() : nullptr) aoe->Init(statWeapon, 0);
    }
    if (aimingpoint) aimingpoint->SetActive(false);
    updateAimPoint = false;
}

void BulletLighting::Describe(Fields& fields) {
    IBullet::Describe(fields);
    fields("main", main);
}

void BulletLighting::Init(Ref<Node> aim, const StatWeapon& stat, int shooterFaction) {
    // `main` is off while the object jumps to the target, so it does not show at the place where
    // the shot was spawned.
    if (main) main->SetActive(false);
    IBullet::Init(aim, stat, shooterFaction);
    if (aim) node().SetPosition(aim->Position());
    if (main) main->SetActive(true);
    _managerTimer.Set("delayLighting", kStrikeDelay, [this] {
        if (!Pool()) return;
        // The target's position is read when the delay is over, so the burst lands on a target
        // that has moved since, although the shot itself stays where it appeared.
        const Vec3 at = target ? target->Position() : node().Position();
        const Ref<Node> blast = Shots::Place(Pool()->GetAOE(), at);
        if (const Ref<AOE> aoe = blast ? blast->GetComponent<AOE>() : nullptr)
            aoe->InitAOELighting(statWeapon);
    });
    // The hide comes after the strike, at 1 against 0.35. This kind has no Step and never ages, so
    // this timer is what ends it.
    _managerTimer.Set("delayUnActive", kStays, [this] { Hide(); });
}

void BulletFreeze::Step() {
    AgeOrExpire();
    const Ref<Collider> hit = Shots::Probe(node(), kProbeLength);
    // There is no faction test, so a unit of either side ends the shot. A collider that belongs to
    // no unit is ignored.
    if (!hit || !Shots::UnitOf(*hit)) return;
    canDamage = false;
    Hide();
}

void BulletBuff::Step() {
    AgeOrExpire();
    const Ref<Collider> hit = Shots::Probe(node(), Ez::TimeMod());
    if (!hit) return;
    const Ref<IEnemy> ally = Shots::UnitOf(*hit);
    // Other units and walls are ignored here, and the shot flies on with its effect unspent.
    if (!ally || ally->faction != Faction::kAlly) return;
    canDamage = false;
    Hide();
    SpawnFxHit();
    Ez::Log(fmt::format("item type {}", statWeapon.Type_Item));
    // The row's type picks the effect and its first value the amount, which is 0 when that value
    // is missing. A row of another type still uses up the shot but grants nothing.
    if (statWeapon.Type_Item == StatWeapon::kStrengthensAlly) {
        ally->BuffStrong(FirstValue(statWeapon));
        Ez::Log("bvuff strong");
    } else if (statWeapon.Type_Item == StatWeapon::kHealsAlly) {
        ally->BuffHp(FirstValue(statWeapon));
    }
}

void Leeching::InitLeech(float amount) {
    if (Varn::Player::ins) Varn::Player::ins->Health(amount);
}

void IMoveBullet::Describe(Fields& fields) {
    fields("triler", triler);
    fields.State("progress", progress)("target", target);
}

void IMoveBullet::Init(Ref<Node> aim, int, float damageValue) {
    target = aim;
    startPoint = node().Position();
    progress = 0;
    // A reused object was just moved from its last place; clearing the trail keeps it from drawing
    // a streak between the two.
    if (triler) triler->Clear();
    damage = damageValue;
}

void IMoveBullet::SpawnVfx() {
    if (Pool()) Shots::Place(Pool()->GetVfxHit(), node().Position());
}

// SpawnFxHit is virtual, so this one call gives a plain effect, an area blast or a rocket burst,
// depending on the kind. It comes before the node is hidden.
void IMoveBullet::End() {
    if (ibullet) ibullet->SpawnFxHit();
    node().SetActive(false);
}

void MoveBulletNormal::Describe(Fields& fields) {
    IMoveBullet::Describe(fields);
    fields("speed", speed);
}

void MoveBulletNormal::Init(Ref<Node> aim, int shooterFaction, float) {
    // The damage value is dropped and 0 stored, as hits take their damage from the kind's weapon
    // row.
    IMoveBullet::Init(aim, shooterFaction, 0);
    isMove = false;
    desiredDir = aim ? Shots::Heading(node().Position(), aim->Position()) : Vec2{};
    Shots::TurnUpTo(node(), desiredDir);
    if (ibullet) ibullet->canDamage = true;
    isMove = true;
}

void MoveBulletNormal::Step() {
    if (!isMove) return;
    const float dt = Ez::TimeMod();
    if (const Ref<Collider> hit = Shots::Probe(node(), dt)) {
        Ez::Log(hit->node().Name());
        // Only walls end the flight here; hitting units is left to the kind. Returning at once
        // keeps the shot from moving on after it has ended.
        if (Shots::IsWall(*hit)) return End();
    }
    if (target) {
        const Vec2 toAim = Shots::Heading(node().Position(), target->Position() + Shots::kAimLift);
        const Vec2 up = node().Up();
        // A zero vector has no angle to compare, so the limit is skipped for it. Otherwise the
        // clamp keeps rounding from pushing the dot product past 1, where acos gives no number. A
        // target 8 degrees off the heading is followed, one 12 degrees off is not.
        const bool degenerate = toAim == Vec2{} || up == Vec2{};
        if (degenerate || std::acos(std::clamp(Dot(up, toAim), -1.f, 1.f)) * kRadToDeg <= kReaimDegrees)
            Shots::TurnUpTo(node(), toAim);
    }
    const Vec3 at = node().Position();
    // Travel follows the node's up direction, so the turn above has to come first to count in this
    // frame.
    node().SetPosition(at + node().Up() * speed * dt);
}

void MoveBulletPrabol::Describe(Fields& fields) {
    IMoveBullet::Describe(fields);
    fields("speed", speed)("height", height)("rotationSpeed", rotationSpeed)("isRotate", isRotate);
}

void MoveBulletPrabol::Init(Ref<Node> aim, int shooterFaction, float) {
    IMoveBullet::Init(aim, shooterFaction, 0);
    if (ibullet) ibullet->canDamage = true;
}

void MoveBulletPrabol::Spin() { node().Rotate(-rotationSpeed * Ez::TimeMod()); }

void MoveBulletPrabol::Step() {
    if (!target) return;
    // At speed 5, progress grows by 10 per unit of time and passes `kEnd` after about 0.105. The
    // arc is worked out anew from the target's present position, so it bends along with a moving
    // target.
    progress += Ez::TimeMod() * speed * 2;
    const Vec3 next = Shots::ArcPoint(startPoint, target->Position() + Shots::kAimLift, progress, height);
    // The heading is taken before the node moves; afterwards both points would be the same and
    // give no direction.
    direction = Shots::Heading(node().Position(), next);
    Shots::TurnUpTo(node(), direction);
    node().SetPosition(next);
    if (progress > kEnd) End();
}

void MoveLunch::Describe(Fields& fields) {
    IMoveBullet::Describe(fields);
    fields("moveSpeed", moveSpeed);
    fields.State("turn", flight_.turn)("isNotCheck", flight_.isNotCheck);
}

void MoveLunch::Init(Ref<Node> aim, int shooterFaction, float) {
    IMoveBullet::Init(aim, shooterFaction, 0);
    posEnd = aim;
    // Puts the homing state back to its start, so a reused missile does not continue the last
    // one's turn.
    flight_.Reset();
}

void MoveLunch::Step() {
    const float dt = Ez::TimeMod();
    // The flag tells the flight whether there is an aim, so that the zero position passed without
    // one is not taken for a real target.
    flight_.Step(node(), posEnd ? posEnd->Position() : Vec3{}, static_cast<bool>(posEnd), dt, moveSpeed);
    radius = dt;
    const Ref<Collider> hit = Shots::Probe(node(), radius);
    // Probes after the move, at the new place. A unit of either side ends the flight as a wall
    // does, and other colliders are passed by.
    if (hit && (Shots::UnitOf(*hit) || Shots::IsWall(*hit))) End();
}

}  // namespace cog
