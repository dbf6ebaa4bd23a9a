/*
 * Ends a unit's life once and settles what the death pays. BaseDie is the shared gate: it returns
 * true on the first death since Init, and the Die overrides go on to their own animation, smoke
 * and descendants only then. Split and revival copy what they need into a Legacy at once and spawn
 * from a delayed timer. They ask IsClearing again at the delayed steps, so that a wave being
 * cleared gains no new units.
 */
#include <fmt/core.h>

#include "core/ez.h"
#include "core/manager_audio.h"
#include "engine/tween/tween.h"
#include "game/combat/arms/player.h"
#include "game/combat/unit/anim_enemy.h"
#include "game/combat/unit/boss_kinds.h"
#include "game/combat/unit/move_die_kinds.h"
#include "game/data/api_logic.h"
#include "game/data/battle_stats.h"
#include "game/data/save_game.h"
#include "game/data/stat_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/vfx.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/player_manager.h"

namespace cog {

COG_COMPONENT(DieNormal);
COG_COMPONENT(DieEnemy15);
COG_COMPONENT(DieSplit);
COG_COMPONENT(Dierevive);

namespace {
constexpr float kPayCoins = 1;

/// What a dead unit leaves to its descendants, taken at the moment of death: the pool may hand the unit out
/// again before they appear.
struct Legacy {
    Vec3 position;
    float hpMax;
    float damage;
    int faction;
    StatUnit stat;
    Ref<Node> parent;
};

// Damage is asked of the attack component, so it can differ from the row's. Splitting uses hpMax
// and damage; a revival ignores both and starts again from the row.
Legacy LegacyOf(IEnemy& unit) {
    return {unit.node().Position(), unit.hpMax, unit.attack->GetDamage(),
            unit.faction,           unit.stat,  unit.node().Parent()};
}

/// Shown but not yet armed: nothing may find or hit it until its `Init`.
void Inert(const Ref<Node>& copy) {
    // The collider goes off first, so that the copy cannot be hit even at the moment it becomes
    // active.
    if (const Ref<Collider> body = copy->GetComponent<Collider>()) body->SetEnabled(false);
    copy->SetActive(true);
}

// With no enemy manager the wave counts as not clearing, and descendants still appear.
bool IsClearing() { return EnemyManager::ins && EnemyManager::ins->isClear; }

/// A descendant joins the wave as its own unit, worth one kill.
void Enlist(const Ref<Node>& copy, StatUnit row, int faction) {
    const Ref<IEnemy> unit = copy->GetComponent<IEnemy>();
    if (!unit) return;
    // A clear that came while the copy waited wins: the copy is hidden and never reaches
    // listEnemy.
    if (unit->WasClearedWhileWaiting()) return copy->SetActive(false);
    // The row came by value, so cutting its count leaves the caller's row as it was.
    row.count = 1;
    unit->Init(row, faction, 1);
    // Listed after Init, so that whoever walks the list finds an armed unit.
    if (EnemyManager::ins) EnemyManager::ins->listEnemy.push_back(unit);
}
}  // namespace

void IDie::OnCreate() {
    animEnemy = GetComponent<AnimEnemy>();
    ienemy = GetComponent<IEnemy>();
}

// Split, revival and summon timers are left alone: the wave's kill target counts on them.
void IDie::Init() { hasDied_ = false; }

void IDie::Die() { BaseDie(); }

bool IDie::BaseDie() {
    // A second killing blow in the same life stops here, or coins, experience and kills would be
    // paid twice.
    if (hasDied_) return false;
    hasDied_ = true;
    IEnemy& unit = *ienemy;
    unit.EndLife();
    ManagerAudio::PlaySound(ManagerAudio::Data().EnemyDie, false, ManagerAudio::kNoLimit, 1);
    if (animEnemy) animEnemy->SetSpeed(ManagerGame::TIME_SCALE());
    // Any faction but kEnemy is only reported, with no reward. It still returns true, so such a
    // unit plays its death, splits or revives like an enemy.
    if (unit.faction != Faction::kEnemy) {
        if (EnemyManager::ins) EnemyManager::ins->AllyDie(unit);
        return true;
    }
    if (GamePlayManager::ins) {
        GamePlayManager::ins->SpawnCoinEnemyDie(
            unit.node().Position(),
            [] {
                // A chance of 0.25 becomes 25 percent, so about one kill in four pays 2 coins
                // instead of 1.
                const float bonus = APILogic::CheckPercent(StatGame::CoinsOnKillChance() * 100) ? 1 : 0;
                StatCurrencyInGame::SetCOIN(StatCurrencyInGame::COIN() + 1 + bonus);
            },
            kPayCoins);
    }
    if (PlayerManager::player) PlayerManager::AddExp(static_cast<float>(unit.stat.Exp_Kill));
    if (EnemyManager::ins) EnemyManager::ins->EnemyDie(unit);
    auto& missions = Varn::SaveGame::dataMision;
    missions.AddMisionDaily(DailyMission::kKills, 1);
    missions.AddMisionWeekly(WeeklyMission::kKills, 1);
    // An elite counts twice in the daily missions, once as a kill and once as an elite.
    if (unit.stat.type == StatUnit::kElite) missions.AddMisionDaily(DailyMission::kEliteKills, 1);
    if (unit.stat.type == StatUnit::kBoss)
        Varn::SaveGame::dataCollection.AddChallengeVal(ChallengeId::kBossKills, 1);
    return true;
}

void IDie::HideUnit(bool smoke) {
    ienemy->SetActive(false);
    if (!smoke || !Varn::Pool::ins) return;
    // The smoke rises from the first child of the node's child 1 if there is one, otherwise from
    // the unit's own position.
    const Ref<Node> holder = node().Child(1);
    const Ref<Node> point = holder ? holder->Child(0) : nullptr;
    Vfx::Show(Varn::Pool::ins->GetVfxSomkeDie(), (point ? *point : node()).Position());
}

void DieNormal::Die() {
    if (!BaseDie()) return;
    animEnemy->PlayerAnimCross("die", 0);
    // The body stays visible for timeDelayDie, which leaves the animation time to play.
    managerTimer.Set("delaysmoke", timeDelayDie, [this] { HideUnit(true); });
}

void DieEnemy15::OnCreate() {
    IDie::OnCreate();
    _attack = GetComponent<AttackBossStraw>();
}

void DieEnemy15::Die() {
    if (!BaseDie()) return;
    // Runs behind the gate, so the bullets are cleared once per life.
    if (_attack) _attack->ClearListBullet();
    animEnemy->PlayerAnimCross("die", 0);
    managerTimer.Set("delaysmoke", timeDelayDie, [this] { HideUnit(true); });
}

void DieSplit::Describe(Fields& fields) {
    IDie::Describe(fields);
    fields
        .Required("enemySplitTemplate", enemySplitTemplate)("timeDelaySplit", timeDelaySplit)("numberSplit",
                                                                                              numberSplit)
        .Required("statUnitMini", statUnitMini);
}

void DieSplit::Die() {
    if (!BaseDie()) return;
    animEnemy->PlayerAnimCross("die", 0);
    managerTimer.Set("delaysmoke", timeDelayDie, [this] { HideUnit(false); });
    if (IsClearing()) return;
    const Legacy legacy = LegacyOf(*ienemy);
    // The count covers the parent and its minis: 4 gives 3 minis, each enlisted with a count of 1,
    // while 1 or less gives none.
    const int minis = legacy.stat.count - 1;
    // The death number keeps this timer's name apart from one still pending from an earlier life
    // of the same pooled unit. The template and statUnitMini are read when the timer fires; the
    // rest comes from the legacy.
    managerTimer.Set(fmt::format("delaySplit{}", deaths_++), timeDelaySplit, [this, legacy, minis] {
        for (int i = 0; i < minis; ++i) {
            if (IsClearing()) return;
            const Ref<Node> mini = Instantiate(enemySplitTemplate, legacy.position, legacy.parent.Get());
            Inert(mini);
            const Vec3 landing = legacy.position + Vec3(Ez::Random(-kJumpSpread, kJumpSpread),
                                                        Ez::Random(-kJumpSpread, kJumpSpread), 0);
            StatUnit row = statUnitMini;
            // Hit points are a share of the parent's maximum, not of what it had left; damage
            // passes on whole.
            row.hp = legacy.hpMax * kMiniHpShare;
            row.damage = legacy.damage;
            // The mini stays inert during the jump and is armed on landing, unless the wave began
            // clearing meanwhile.
            Tween::Jump(*mini, Vec3(Vec2(landing), 0), 1, 1, kJumpSeconds)
                .SetManual()
                .OnComplete({mini, [mini, row, faction = legacy.faction] {
                                 if (IsClearing()) {
                                     mini->SetActive(false);
                                     return;
                                 }
                                 Enlist(mini, row, faction);
                             }});
        }
    });
}

void Dierevive::Describe(Fields& fields) {
    IDie::Describe(fields);
    fields.Required("enemyRevive", enemyRevive)("timeDelayRevive", timeDelayRevive);
}

void Dierevive::Die() {
    if (!BaseDie()) return;
    managerTimer.Set("delaysmoke", timeDelayDie, [this] { HideUnit(true); });
    if (IsClearing()) return;
    const Legacy legacy = LegacyOf(*ienemy);
    managerTimer.Set(fmt::format("delayRevive{}", deaths_++), timeDelayRevive, [this, legacy] {
        if (IsClearing()) return;
        const Ref<Node> second = Instantiate(enemyRevive, legacy.position, legacy.parent.Get());
        second->SetActive(true);
        // Follows activation in the same call, so this copy needs no inert phase. It keeps the
        // dead unit's row and faction, with the count cut to 1.
        Enlist(second, legacy.stat, legacy.faction);
    });
}

}  // namespace cog
