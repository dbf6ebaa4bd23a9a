/*
 * Carries flying shots, timed blasts and lightning links from launch to damage. For shots and
 * blasts, `Init` loads the figures and `Update` flies or times the object until it strikes; a
 * lightning link does all its work inside `Init`. Spent shots and blasts are hidden and not
 * destroyed, so `Init` has to reset what the last use left behind. Area hits share two spare lists
 * at file level, borrowed and given back around the blows. Objects and effects come from the
 * battle pool, and a missing pool costs the effect but not the damage of a shot.
 */
#include "game/combat/arms/enemy_bullets.h"

#include <fmt/core.h>

#include "core/ez.h"
#include "engine/render/world/lines.h"
#include "engine/render/world/sprite_renderer.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/data_build.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/vfx.h"
#include "game/flow/enemy_manager.h"

namespace cog {

COG_COMPONENT(BulletEnemy);
COG_COMPONENT(BulletEnemy21);
COG_COMPONENT(BulletEnemy15);
COG_COMPONENT(BulletEnemyAOE);
COG_COMPONENT(AOE);
COG_COMPONENT(AOEDynamite);
COG_COMPONENT(VfxLighting);

namespace {

// May be empty, so callers test it before asking for an object.
Ref<Varn::Pool> Pool() { return Varn::Pool::ins; }

/// What every splash and blast reuses, so that once they have grown to a crowd a hit costs no allocation.
Physics::Hits spareHits;
std::vector<Ref<IEnemy>> spareVictims;

/// The units in the circle that `counts` takes. The list is taken out of `spareVictims` while the blows land,
/// so that a hit meanwhile gets a list of its own; give it back after them.
template <class Counts>
std::vector<Ref<IEnemy>> VictimsAround(Vec2 center, float radius, Counts counts) {
    Physics::OverlapCircle(center, radius, spareHits);
    // The exchange leaves `spareVictims` empty, so a search started by one of the blows fills
    // another list and cannot disturb the one being walked. `spareHits` needs no such care,
    // because it is no longer read once this function returns.
    std::vector<Ref<IEnemy>> victims = std::exchange(spareVictims, {});
    victims.clear();
    for (Collider* collider : spareHits) {
        const Ref<IEnemy> unit = Shots::UnitOf(*collider);
        if (unit && counts(*unit)) victims.push_back(unit);
    }
    return victims;
}

/// A thunder effect riding on the unit.
void ThunderOn(Node& on) {
    if (!Pool()) return;
    const Ref<Node> thunder = Pool()->GetVfxThunder();
    if (!thunder) return;
    thunder->SetPosition(on.Position());
    if (const Ref<Vfx> vfx = thunder->GetComponent<Vfx>()) {
        vfx->isFollow = true;
        vfx->targetFollow = &on;
    }
    thunder->SetActive(true);
}

}  // namespace

void BulletEnemy::Describe(Fields& fields) {
    fields("speed", speed)("height", height)("trailRenderer", trailRenderer);
    fields.State("isStart", isStart)("faction", faction)("horizontalProgress", horizontalProgress)("aoe",
                                                                                                   aoe);
}

void BulletEnemy::Init(Ref<Node> aim, int shooterFaction, float damageValue, Ref<IEnemy> shooter,
                       float aoeRadius) {
    faction = shooterFaction;
    // The arc is measured from here, so the node must already stand at the muzzle when `Init`
    // runs.
    startPosition = node().Position();
    target = aim;
    horizontalProgress = 0;
    isStart = true;
    // Without this a reused shot could draw a streak from where it last ended to its new start.
    if (trailRenderer) trailRenderer->Clear();
    self = shooter;
    damage = damageValue;
    aoe = aoeRadius;
}

// A shooter that is still there but has no attack also falls back to the stored `damage`.
float BulletEnemy::HitDamage() const { return self && self->attack ? self->attack->GetDamage() : damage; }

void BulletEnemy::Update() {
    if (!isStart) return;
    const float dt = Ez::TimeMod();
    horizontalProgress += dt * speed * 2;
    // With the target gone the shot hangs where it is, but its progress still grows, so it ends at
    // `kEnd` all the same.
    if (target) {
        const Vec3 next =
            Shots::ArcPoint(startPosition, target->Position() + Shots::kAimLift, horizontalProgress, height);
        // The heading is taken from the old position to the next one, so it must be worked out
        // before the node is moved.
        direction = Shots::Heading(node().Position(), next);
        Shots::TurnUpTo(node(), direction);
        node().SetPosition(next);
    }
    // Tested before the probe: the step that carries progress past 1.2 ends the shot without
    // hurting anyone.
    if (horizontalProgress > kEnd) return OnDamage();
    const Ref<Collider> hit = Shots::Probe(node(), dt);
    if (!hit) return;
    // A unit of the shooter's own side is not hurt and does not end the flight here; its collider
    // only goes on to the wall test below.
    if (const Ref<IEnemy> unit = Shots::UnitOf(*hit); unit && unit->faction != faction) {
        if (aoe == 0) {
            const float blow = HitDamage();
            unit->Damage(blow, self);
            if (Ez::IsLogging())
                Ez::Log(fmt::format("Bullet hit enemy: {} with damage: {}", unit->node().Name(), blow));
        } else {
            HitAround(*unit);
        }
        return OnDamage();
    }
    if (Shots::IsWall(*hit)) OnDamage();
}

// The circle is centred on the shot and not on the unit it met, and that unit gets no blow of its
// own: it is hurt as one of those in the circle.
void BulletEnemy::HitAround(const IEnemy&) {
    // Read once before the blows, so all victims take the same amount even if the shooter changes
    // or goes while they land.
    const float blow = HitDamage();
    std::vector<Ref<IEnemy>> victims =
        VictimsAround(node().Position(), aoe, [this](const IEnemy& unit) { return unit.faction != faction; });
    for (const Ref<IEnemy>& unit : victims) {
        // Tested again because an earlier blow in this loop may have removed the unit.
        if (unit) unit->Damage(blow, self);
    }
    spareVictims = std::move(victims);
}

// Clearing `isStart` makes `Update` idle until the next `Init`. As the method is virtual, each way
// a flight ends also runs what a derived shot adds.
void BulletEnemy::OnDamage() {
    isStart = false;
    if (Pool()) Shots::Place(Pool()->GetVfxHit(), node().Position());
    node().SetActive(false);
}

// The shot is already hidden when the splash is placed, but its node still holds the position
// where it ended.
void BulletEnemy21::OnDamage() {
    BulletEnemy::OnDamage();
    if (Pool()) Shots::Place(Pool()->GetBuleltEnemy(kSplash), node().Position());
}

void BulletEnemy15::Describe(Fields& fields) {
    fields("moveSpeed", moveSpeed);
    fields.State("faction", faction)("turn", flight_.turn);
}

void BulletEnemy15::Init(Ref<Node> aim, int shooterFaction, float damageValue, Ref<IEnemy> shooter) {
    self = shooter;
    posEnd = aim;
    faction = shooterFaction;
    damage = damageValue;
    flight_.Reset();
}

// The flag tells the flight whether there is a target; when it is false the zero position is only
// a filler. The probe follows the move, so it tests the place just reached.
void BulletEnemy15::Update() {
    const float dt = Ez::TimeMod();
    flight_.Step(node(), posEnd ? posEnd->Position() : Vec3{}, static_cast<bool>(posEnd), dt, moveSpeed);
    const Ref<Collider> hit = Shots::Probe(node(), dt);
    if (!hit) return;
    const Ref<IEnemy> unit = Shots::UnitOf(*hit);
    if (unit && unit->faction != faction) return End(unit);
    if (Shots::IsWall(*hit)) End(nullptr);
}

// An empty `victim` means a wall was hit: the effect shows and nobody is hurt. The shot is hidden
// before the blow lands, so whatever the blow sets off finds it already spent.
void BulletEnemy15::End(const Ref<IEnemy>& victim) {
    node().SetActive(false);
    if (Pool()) Shots::Place(Pool()->GetVfxHit(), node().Position());
    if (!victim) return;
    victim->Damage(self && self->attack ? self->attack->GetDamage() : damage, self);
}

void AOE::Describe(Fields& fields) {
    fields("Time", Time)("listModel", listModel)("groundExplode", groundExplode);
    fields.State("timeCurrent", timeCurrent)("radius", radius)("canDamage", canDamage)("isLighting",
                                                                                       isLighting);
}

// Hides all looks, then shows one. An index outside the list shows none, which is how the
// lightning blast passes -1; with three looks, 2 shows the last and 3 shows nothing.
void AOE::ShowOnly(int model) {
    for (const Ref<Node>& look : listModel) {
        if (look) look->SetActive(false);
    }
    if (model >= 0 && model < static_cast<int>(listModel.size()) && listModel[model])
        listModel[static_cast<std::size_t>(model)]->SetActive(true);
}

void AOE::Init(const StatWeapon& row, int model) {
    isLighting = false;
    statWeapon = row;
    radius = kRadius;
    // Arms a single strike. It is carried out by the next `Update`, not here, so the blast can
    // still be moved into place after `Init`.
    canDamage = true;
    node().SetLocalScale(1);
    ShowOnly(model);
    if (groundExplode) groundExplode->SetActive(false);
}

void AOE::InitAOELighting(const StatWeapon& row) {
    ShowOnly(-1);
    statWeapon = row;
    radius = kLightningRadius;
    canDamage = true;
    isLighting = true;
    if (groundExplode) groundExplode->SetActive(false);
}

void AOE::Update() {
    if (timeCurrent <= Time) {
        timeCurrent += Ez::TimeMod();
        if (timeCurrent >= Time) {
            timeCurrent = 0;
            node().SetActive(false);
        }
    }
    // Stands outside the timer on purpose of order: if one long step uses up the whole of `Time`,
    // the blast is hidden above and still strikes once.
    if (canDamage) Strike();
}

void AOE::Strike() {
    // Cleared before any blow lands, so the blast cannot strike a second time.
    canDamage = false;
    std::vector<Ref<IEnemy>> victims = VictimsAround(
        node().Position(), radius, [](const IEnemy& unit) { return unit.faction == Faction::kEnemy; });
    if (!isLighting && groundExplode) groundExplode->SetActive(true);
    for (const Ref<IEnemy>& unit : victims) {
        if (!unit) continue;
        unit->Damage(statWeapon.Damage, nullptr);
        // The blow may have removed the unit, hence the second test before the thunder is hung on
        // it.
        if (isLighting && unit) ThunderOn(unit->node());
    }
    spareVictims = std::move(victims);
}

void AOEDynamite::Describe(Fields& fields) {
    fields("spriteRenderer", _spriteRenderer)("spriteRendererShadow", _spriteRendererShadow);
}

void AOEDynamite::Init(const StatWeapon& row) {
    _enemy = nullptr;
    const auto& sprites = DataBuild::Instance().sOSprite.listSpriteBulletItem;
    // Level 1 takes picture 21. An index outside the list leaves both renderers with the picture
    // they had.
    const int index = row.Level + kFirstSprite;
    if (index >= 0 && index < static_cast<int>(sprites.size())) {
        if (_spriteRenderer) _spriteRenderer->sprite = sprites[static_cast<std::size_t>(index)];
        if (_spriteRendererShadow) _spriteRendererShadow->sprite = sprites[static_cast<std::size_t>(index)];
    }
    // Copied into the member because the fuse burns down after this call has returned, when the
    // caller's row may be gone.
    _statWeapon = row;
    _managerTimer.Set("delayDynamite", kFuse, [this] {
        if (Pool()) {
            const Ref<Node> blast = Pool()->GetAOE();
            if (const Ref<AOE> aoe = blast ? blast->GetComponent<AOE>() : nullptr) {
                // The blast gets its damage and radius before it is placed at the charge. The
                // charge hides itself afterwards even when no blast could be had.
                aoe->Init(_statWeapon, 0);
                Shots::Place(blast, node().Position());
            }
        }
        node().SetActive(false);
    });
}

void VfxLighting::Describe(Fields& fields) { fields("spr", spr); }

// Stretches the link between its two ends, then hurts the unit at `to`. With either end missing
// nothing is moved and nobody is hurt.
void VfxLighting::Init(Ref<Node> from, Ref<Node> to, const StatWeapon& row) {
    if (!from || !to) return;
    // A unit is struck in the body, not at its feet.
    const auto endOf = [](const Node& end) {
        return Vec2(end.Position()) + (end.GetComponent<IEnemy>() ? Vec2(Shots::kAimLift) : Vec2{});
    };
    const Vec2 start = endOf(*from);
    const Vec2 end = endOf(*to);
    node().SetPosition(Vec3(start, 0));
    Shots::TurnUpTo(node(), Shots::Heading(start, end));
    // The picture is as long as the gap it spans: from (0, 0) to (3, 4) it measures 5 by 0.37.
    if (spr) spr->size = {Distance(start, end), kWidth};
    if (const Ref<IEnemy> unit = to->GetComponent<IEnemy>()) unit->OnDamage(row);
    if (to) ThunderOn(*to);
}

void LayLightningChain(Node& start, const std::vector<Ref<IEnemy>>& units, const StatWeapon& row) {
    Ref<Node> from = &start;
    for (const Ref<IEnemy>& unit : units) {
        if (!unit || !Pool()) continue;
        const Ref<Node> link = Pool()->GetVfxLighting();
        const Ref<VfxLighting> lighting = link ? link->GetComponent<VfxLighting>() : nullptr;
        if (!lighting) continue;
        // The link is stretched and its blow dealt before it is shown. If the second of three
        // units gets no link, the chain runs from `start` to the first and from the first to the
        // third.
        lighting->Init(from, &unit->node(), row);
        link->SetActive(true);
        from = &unit->node();
    }
}

void FireLightningChain(Node& start, const StatWeapon& row) {
    if (!EnemyManager::ins) return;
    const std::vector<Ref<IEnemy>> chain = EnemyManager::ins->GetEnemyCloestPlayer(VfxLighting::kChainLength);
    // Tested before the sound, which plays once for the whole chain and not for each link.
    if (chain.empty()) return;
    Shots::PlayAttackSound();
    LayLightningChain(start, chain, row);
}

}  // namespace cog
