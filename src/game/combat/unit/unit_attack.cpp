#include <span>

#include "core/ez.h"
#include "game/combat/arms/enemy_bullets.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/combat/unit/attack_kinds.h"
#include "game/data/battle_stats.h"
#include "game/data/stat_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/vfx.h"
#include "game/flow/enemy_manager.h"

namespace cog {

COG_COMPONENT(AttackNormal);
COG_COMPONENT(AttackShoot);
COG_COMPONENT(AttackBoom);
COG_COMPONENT(AttackHeal);

namespace {
constexpr float kAttackFade = 0.25f;
/// Where the search circle sits above the unit's feet.
constexpr Vec2 kSearchAbove{0, 0.5f};
/// Frames between two searches of a unit that holds a living target.
constexpr std::int64_t kSearchEvery = 4;
/// The shortest period of an ally, as a share of its row.s, however much attack speed is bought.
constexpr float kShortestPeriod = 0.1f;
/// The most hit timers that a kind's blows keep: the self-heal's heal, its rise and its blow.
constexpr std::size_t kTimersOfTheKinds = 3;

void ShowHit(const Ref<Node>& at) {
    if (at && Varn::Pool::ins) Vfx::Show(Varn::Pool::ins->GetVfxHit(), at->Position());
}

/// A foe in an area, and how it ranks.
struct Found {
    float distance;
    std::size_t order;
    IEnemy* unit;
};

// Lists that every unit's blows reuse, so that once they have grown to a crowd a blow costs no allocation.
std::vector<Found> found;
std::vector<Ref<IEnemy>> spareFoes;
}  // namespace

void IAttack::Describe(Fields& fields) {
    fields("timeDelayAnim", timeDelayAnim)("detectionRange", detectionRange)("enemyLayer", enemyLayer)(
        "timeDelayActionDone", timeDelayActionDone)("center", center)
        .State("canAttack", canAttack)
        .State("startAttack", startAttack)
        .State("timeCurrent", timeCurrent);
}

void IAttack::OnCreate() {
    anim = GetComponent<AnimEnemy>();
    ienemy = GetComponent<IEnemy>();
    searchBeat_ = Random::Range(0, static_cast<int>(kSearchEvery));
    layers_ = 0;
    for (const std::string& layer : enemyLayer) layers_ |= Physics::Layer(layer);
}

bool IAttack::InPlay() const { return !ienemy->IsOutOfPlay(); }

void IAttack::Init(float /*damage*/, float fireRate) {
    startAttack = false;
    timeCurrent = fireRate;
    canAttack = false;
    isAttacking_ = false;
    _enemyCanAttack = nullptr;
    _managerTimer.RemoveTimer("");
    managerTime.RemoveTimer("");
    if (!std::exchange(hasReserved_, true)) ReserveForBlows();
}

void IAttack::ReserveForBlows() {
    _managerTimer.Reserve(1);
    managerTime.Reserve(kTimersOfTheKinds);
    // A spark lasts less than a cooldown of the tables, so one for each unit ever in play serves a crowd.
    if (Varn::Pool::ins) Varn::Pool::ins->Grow(Varn::Pool::ins->vfxHit, 1);
}

void IAttack::Update() {
    // A mini waiting for its row has no period yet, and the dead look for nobody.
    if (ienemy->IsOutOfPlay()) {
        _enemyCanAttack = nullptr;
        return;
    }
    if (HasNearEnemy() && !canAttack) {
        timeCurrent += Ez::TimeMod();
        const float period = GetFireRate();
        if (timeCurrent >= period) {
            timeCurrent -= period;
            if (!ienemy->isDie) canAttack = true;
        }
    }
    // A unit that holds a living target looks again only every few frames, each on its own beat: in a crowd
    // the search is most of a fight's cost, and a target rarely changes from one frame to the next.
    if (HasNearEnemy() && (Time::Frame() + searchBeat_) % kSearchEvery != 0) return;
    FindNearestEnemy();
}

Vec2 IAttack::CenterPoint() const { return Vec2((center ? *center : node()).Position()); }

namespace {
/// A listed unit with its collider's box, taken once a frame, and its place in the list.
struct Listed {
    Ref<IEnemy> unit;
    Rect box;
    Vec2 at;
    std::size_t order = 0;
};

/// The boxes of one side's listed units for this frame, rebuilt when the frame or the list has changed, and
/// sorted by their left edges, so that a search looks only at the boxes in reach of its circle across the
/// lane.
class SideBoxes {
public:
    const SideBoxes& Of(const std::vector<Ref<IEnemy>>& list) {
        if (frame_ == Time::Frame() && list_ == &list && size_ == list.size()) return *this;
        frame_ = Time::Frame();
        list_ = &list;
        size_ = list.size();
        entries_.clear();
        widest_ = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Ref<IEnemy>& unit = list[i];
            if (!unit || !unit->collider2D) continue;
            const Rect box = unit->collider2D->Bounds();
            entries_.push_back({unit, box, Vec2(unit->node().Position()), i});
            widest_ = std::max(widest_, box.max.x - box.min.x);
        }
        std::ranges::sort(entries_, {}, [](const Listed& entry) { return entry.box.min.x; });
        return *this;
    }

    /// The entries whose boxes may reach across x from `left` to `right`.
    std::span<const Listed> Across(float left, float right) const {
        const auto byLeft = [](const Listed& entry) { return entry.box.min.x; };
        const auto first = std::ranges::lower_bound(entries_, left - widest_, {}, byLeft);
        const auto last = std::ranges::upper_bound(first, entries_.end(), right, {}, byLeft);
        return {first, last};
    }

private:
    std::int64_t frame_ = -1;
    const std::vector<Ref<IEnemy>>* list_ = nullptr;
    /// The list's length when taken: a unit without a collider is never found, but still tells a changed
    /// list.
    std::size_t size_ = 0;
    std::vector<Listed> entries_;
    float widest_ = 0;
};

SideBoxes allyBoxes, enemyBoxes;

bool Touches(const Rect& box, Vec2 center, float radius) {
    const Vec2 nearest{std::clamp(center.x, box.min.x, box.max.x),
                       std::clamp(center.y, box.min.y, box.max.y)};
    return Dot(nearest - center, nearest - center) <= radius * radius;
}
}  // namespace

// The other side's listed units stand in for a shape query of the lane: the same hits, found among the boxes
// in reach, taken once a frame, without asking each collider what it belongs to. `visit` is told each unit's
// place in its list, which settles ties as the list's order would. Without a registry the shape query serves.
template <class Visit>
void IAttack::ForEachFoe(Vec2 center, float radius, Visit visit) {
    const int side = ienemy->faction;
    if (EnemyManager::ins) {
        const bool huntsEnemies = side == Faction::kAlly;
        const auto& list = huntsEnemies ? EnemyManager::ins->listEnemy : EnemyManager::ins->listAlly;
        const SideBoxes& boxes = (huntsEnemies ? enemyBoxes : allyBoxes).Of(list);
        for (const Listed& entry : boxes.Across(center.x - radius, center.x + radius)) {
            // The box is at hand; the unit and its collider are further away in memory.
            if (!Touches(entry.box, center, radius)) continue;
            IEnemy* unit = entry.unit.Get();
            if (!unit || unit->faction == side) continue;
            if (unit->collider2D->IsActiveAndEnabled()) visit(*unit, entry.at, entry.order);
        }
        return;
    }
    Physics::OverlapCircle(center, radius, hits_, layers_);
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        auto* unit = dynamic_cast<IEnemy*>(hits_[i]->user.Get());
        if (unit && unit->faction != side) visit(*unit, Vec2(unit->node().Position()), i);
    }
}

Ref<IEnemy> IAttack::FindNearestEnemy() {
    const Vec2 from = CenterPoint();
    IEnemy* best = nullptr;
    float nearest = 0;
    std::size_t bestOrder = 0;
    ForEachFoe(Vec2(node().Position()) + kSearchAbove, detectionRange,
               [&](IEnemy& unit, Vec2 at, std::size_t order) {
                   const float distance = Distance(at, from);
                   if (best && (distance > nearest || (distance == nearest && order > bestOrder))) return;
                   best = &unit;
                   nearest = distance;
                   bestOrder = order;
               });
    _enemyCanAttack = best;
    return _enemyCanAttack;
}

bool IAttack::HasNearEnemy() const { return _enemyCanAttack && !_enemyCanAttack->isDie; }

void IAttack::FoesAround(float radius, std::vector<Ref<IEnemy>>& foes, std::size_t most) {
    found.clear();
    const Vec2 me = Vec2(node().Position());
    ForEachFoe(CenterPoint(), radius, [me](IEnemy& unit, Vec2 at, std::size_t order) {
        if (!unit.isDie) found.push_back({Distance(at, me), order, &unit});
    });
    std::ranges::sort(found, [](const Found& a, const Found& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    foes.clear();
    for (const Found& foe : found) {
        if (foes.size() >= most) break;
        foes.emplace_back(foe.unit);
    }
}

float IAttack::GetFireRate() const {
    const float period = ienemy->stat.fire_rate;
    if (ienemy->faction == Faction::kEnemy) return period;
    // Attack speed shortens the period, as it does the hero's.
    return std::max(period * (1 - StatGame::AttackSpeed()), period * kShortestPeriod);
}

float IAttack::GetDamage() const {
    const StatUnit& stat = ienemy->stat;
    if (ienemy->faction == Faction::kAlly) return stat.damage * (1 + StatGame::Damage());
    const float base = stat.damage + stat.BaselevelATK * static_cast<float>(ienemy->Level - 1);
    return base - StatBuffGame::GetVal(BuffId::kEnemyDamage) * base;
}

void IAttack::StartAttack() {
    timeCurrent = GetFireRate();
    startAttack = true;
}

void IAttack::StartActtack() {
    startAttack = true;
    ienemy->move->Stop();
    if (!canAttack) return;
    canAttack = false;
    Attack();
}

void IAttack::Attack() {
    if (_enemyCanAttack) anim->RotateModel(_enemyCanAttack->node().Position().x < node().Position().x);
    isAttacking_ = true;
    _managerTimer.Set("delayAttackActionDone", timeDelayActionDone, [this] {
        isAttacking_ = false;
        ienemy->ActionDone();
    });
}

void IAttack::MeleeBlow() {
    const float damage = GetDamage();
    if (ienemy->stat.AOE != 0) {
        // Taken out while the blow lands, so that a blow struck meanwhile gets a list of its own.
        std::vector<Ref<IEnemy>> foes = std::exchange(spareFoes, {});
        FoesAround(ienemy->stat.AOE, foes);
        for (const Ref<IEnemy>& foe : foes) {
            if (foe) foe->Damage(damage, ienemy);
        }
        spareFoes = std::move(foes);
        return;
    }
    if (_enemyCanAttack) _enemyCanAttack->Damage(damage, ienemy);
}

Ref<Node> IAttack::FireBullet(int index, const Ref<Node>& muzzle, float damage, float aoe) {
    if (!_enemyCanAttack || !Varn::Pool::ins) return nullptr;
    const Ref<Node> shot = Varn::Pool::ins->GetBuleltEnemy(index);
    if (!shot) return nullptr;
    const Ref<BulletEnemy> bullet = shot->GetComponent<BulletEnemy>();
    if (!bullet) return nullptr;
    shot->SetPosition((muzzle ? *muzzle : node()).Position());
    shot->SetActive(true);
    bullet->Init(&_enemyCanAttack->node(), ienemy->faction, damage, ienemy, aoe);
    return shot;
}

void AttackNormal::Describe(Fields& fields) {
    IAttack::Describe(fields);
    fields("posSpawnVfxHit", posSpawnVfxHit);
}

void AttackNormal::Attack() {
    IAttack::Attack();
    anim->PlayerAnimCross("attack", kAttackFade);
    managerTime.Set("delay", timeDelayAnim, [this] {
        MeleeBlow();
        ShowHit(posSpawnVfxHit);
    });
}

void AttackShoot::Describe(Fields& fields) {
    IAttack::Describe(fields);
    fields.Required("spawnBullet", spawnBullet)("idBullet", idBullet)("posYTarget", posYTarget);
}

void AttackShoot::ReserveForBlows() {
    IAttack::ReserveForBlows();
    // A shot lands within its shooter's cooldown.
    if (Varn::Pool::ins) Varn::Pool::ins->GrowEnemyShots(idBullet, 1);
}

void AttackShoot::Attack() {
    if (!startAttack) return;
    anim->PlayerAnimCross("attack", kAttackFade);
    managerTime.Set("delay", timeDelayAnim,
                    [this] { FireBullet(idBullet, spawnBullet, GetDamage(), ienemy->stat.AOE); });
    IAttack::Attack();
}

void AttackBoom::Describe(Fields& fields) {
    IAttack::Describe(fields);
    fields("RangeBomb", RangeBomb);
}

void AttackBoom::Attack() {
    IAttack::Attack();
    anim->PlayerAnimCross("attack", kAttackFade);
    managerTime.Set("delay", timeDelayAnim, [this] {
        // A bomber killed during its wind-up has paid out already, and never goes off.
        if (!InPlay()) return;
        Physics::Hits hits;
        Physics::OverlapCircle(Vec2(node().Position()), RangeBomb, hits);
        std::vector<Ref<IEnemy>> victims;
        for (Collider* hit : hits) {
            auto* unit = dynamic_cast<IEnemy*>(hit->user.Get());
            if (unit && unit->faction != Faction::kEnemy) victims.emplace_back(unit);
        }
        const float damage = GetDamage();
        for (const Ref<IEnemy>& victim : victims) {
            if (victim) victim->Damage(damage, ienemy);
        }
        if (Varn::Pool::ins) Vfx::Show(Varn::Pool::ins->GetVfxBoom(), node().Position());
        ienemy->die->Die();
    });
}

void AttackHeal::Describe(Fields& fields) {
    IAttack::Describe(fields);
    fields("posSpawnVfxHit", posSpawnVfxHit).State("isHeal", isHeal).State("isUsingSkill", isUsingSkill);
}

void AttackHeal::Init(float damage, float fireRate) {
    IAttack::Init(damage, fireRate);
    isUsingSkill = false;
    isHeal = false;
}

void AttackHeal::Attack() {
    IAttack::Attack();
    if (!isHeal && ienemy->hp <= ienemy->hpMax * kHealBelow) {
        isHeal = true;
        HealSelf();
        return;
    }
    if (isUsingSkill) return;
    anim->PlayerAnimCross("attack", kAttackFade);
    managerTime.Set("delayAttack", timeDelayAnim, [this] {
        MeleeBlow();
        ShowHit(posSpawnVfxHit);
    });
}

void AttackHeal::HealSelf() {
    isUsingSkill = true;
    anim->PlayerAnimCross("Heal", kAttackFade);
    ienemy->Heal(ienemy->hpMax - ienemy->hp, kHealSeconds);
    managerTime.Set("Heal", kHealSeconds, [this] {
        anim->PlayerAnimCross("Spawn", kAttackFade);
        managerTime.Set("delayspawn", kRiseSeconds, [this] {
            isUsingSkill = false;
            if (InPlay()) Attack();
        });
    });
}

}  // namespace cog
