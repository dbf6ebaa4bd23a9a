/*
 * Turns a wave's table row into timed spawns, keeps the lists of units on the field, and ends the
 * wave when its required kills run out. `SpawnEnemyEvent` and the bag mode's `SpawnWave` both lead
 * to `Wave`, which adds the row's kills to `numberEnemy` at once and leaves the spawning to timers
 * that end in `SpawnUnit`. Deaths and arrivals at the base come back through `Unlist` and
 * `CountOff`, so an enemy must be listed for its end to count. The timers run on `managerTimer`,
 * under keys built from the wave's index and the entry's position.
 */
#include "game/flow/enemy_manager.h"

#include <algorithm>

#include "core/ez.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/text.h"
#include "engine/render/world/lines.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_input.h"
#include "game/combat/arms/player.h"
#include "game/combat/input_event_spawn_item.h"
#include "game/combat/unit/ally_home.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/stat_game.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/player_manager.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {
namespace {

std::string WaveKey(int index) { return fmt::format("delayWave{}", index); }

/// With a separator, so that wave 1's twelfth entry and wave 11's second do not share a timer.
std::string EnemyKey(int indexWave, int index) { return fmt::format("delayEnemy{}_{}", indexWave, index); }

/// An enemy's figure is asked for this long before it comes: within the frames that a picture asked for is
/// kept waiting for its first frame.
constexpr float kWarmEnemySeconds = 0.5f;

/// The pool's number of a wave's entry, "id" or "id-level".
int UnitIdOf(const std::string& entry) {
    // "12-3" gives 12, and so does a plain "12". An entry that does not start with a number is
    // looked up as id 0.
    const int id = ParseNumber<int>(Split(entry, '-')[0]).value_or(0);
    return DataBuild::Instance().GetStatEnemyById(id).ID_ENEMY;
}

void WarmEnemy(int unitId) {
    if (Varn::Pool::ins) Varn::Pool::ins->WarmEnemy(unitId);
}

// Judged by the type in the enemy's table row; the level part of the entry plays no role.
bool IsBoss(const std::string& entry) {
    const int id = ParseNumber<int>(Split(entry, '-')[0]).value_or(0);
    return DataBuild::Instance().GetStatEnemyById(id).type == StatUnit::kBoss;
}

/// Walks a copy: what each call does may change the list.
void ForEachOf(const std::vector<Ref<IEnemy>>& list, const std::function<void(IEnemy&)>& call) {
    // A unit that dies during the walk is erased from the live list, which would invalidate the
    // iterators of a loop over that list. The copy also means that a unit added meanwhile is not
    // visited.
    const std::vector<Ref<IEnemy>> copy = list;
    for (const Ref<IEnemy>& unit : copy) {
        if (unit) call(*unit);
    }
}

// Measured in all three axes, so a difference in depth counts as much as one along the lane.
float DistanceBetween(const Node& a, const Node& b) { return Distance3D(a.Position(), b.Position()); }

}  // namespace

COG_COMPONENT(EnemyManager);
COG_PROCESS_STATE(EnemyManager::damageTotal, EnemyManager::numberEnemyDie);

// "3-2" gives level 3 and wave 2. "3" and "3-2-1" fail on the number of parts, and "3-x" fails on
// the number itself.
std::optional<LevelAndWave> LevelAndWave::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '-');
    if (parts.size() != 2) return std::nullopt;
    const auto level = ParseNumber<int>(parts[0]);
    const auto wave = ParseNumber<int>(parts[1]);
    if (!level || !wave) return std::nullopt;
    return LevelAndWave{*level, *wave};
}

void EnemyManager::Describe(Fields& fields) {
    fields.State("numberEnemy", numberEnemy).State("isClear", isClear);
}

void EnemyManager::OnCreate() { ins = this; }

void EnemyManager::OnStart() {
    ManagerEvent::RegEvent(EventCMD::START_WAVE, {this, &EnemyManager::SpawnEnemyEvent});
    ManagerEvent::RegEvent(EventCMD::SPAWN_ALLY, {this, &EnemyManager::SpawnAlly});
}

void EnemyManager::OnDestroy() {}

// `SpawnUnit` adds an enemy to both lists and `Unlist` takes it from both, so they are emptied
// together. An entry left in `spawnedWhole_` alone would no longer stand for a listed enemy.
void EnemyManager::Init() {
    damageTotal = 0;
    numberEnemyDie = 0;
    listEnemy.clear();
    spawnedWhole_.clear();
}

void EnemyManager::SpawnEnemyEvent() {
    SetSpeedBonus();
    const bool inTutorial = Varn::SaveGame::dataInGame.tut == 1;
    if (!inTutorial && !GamePlayManager::isX2Speed && UIGamePlay::ins) UIGamePlay::ins->ShowButtonX2();
    // Set before anything is scheduled, because `LandSpark` lets an ally out only in this state.
    GamePlayManager::gameState = StateGame::RUNWAVE;
    isClear = false;
    // The choice is written into the shared level and wave rather than kept in a local, so later
    // readers such as `WarmNextWave` go on from the chosen wave.
    if (const auto chosen = DeveloperWave()) {
        GamePlayManager::level = chosen->level;
        GamePlayManager::waveCurrent = chosen->wave;
    }
    // This lookup takes the wave first and the level second, the reverse of
    // `GetStatSpawnWaveByLevelAndWave`. Both are ints, so the compiler will not notice a swap.
    const StatDataWave* row = DataBuild::Instance().GetDataSpawnEnemyByWaveAndLevel(
        GamePlayManager::waveCurrent, GamePlayManager::level);
    if (!row) {
        Log::Error("Chapter {} has no wave {}", GamePlayManager::level, GamePlayManager::waveCurrent);
        return;
    }
    Wave(GamePlayManager::waveCurrent, *row, 0);
}

// Fewer contacts with the motor make a faster wave; a count outside the table leaves the bonus as it is.
void EnemyManager::SetSpeedBonus() {
    // Without a gear manager the count is 0, which gives the fastest bonus, 1.6. Two contacts give
    // 1.4 and four give 1.0.
    const int contacts =
        tolvane::GearManager::instance ? tolvane::GearManager::instance->GetUnitGearCount() : 0;
    if (contacts >= 0 && contacts < static_cast<int>(kSpeedBonus.size()))
        StatGame::TIME_SCALE_BONUS = kSpeedBonus[static_cast<std::size_t>(contacts)];
}

// Text that names no wave of the tables is ignored, so a slip of the developer's finger cannot stall a wave.
std::optional<LevelAndWave> EnemyManager::DeveloperWave() const {
    if (!UIGamePlay::ins || !UIGamePlay::ins->inputWave) return std::nullopt;
    const std::string& text = UIGamePlay::ins->inputWave->GetText();
    if (text.empty()) return std::nullopt;
    const auto chosen = LevelAndWave::Parse(text);
    // Parsing proves only the form of the text; the lookup proves that the wave exists. "99-1"
    // parses, yet is dropped when the tables have no such level.
    if (!chosen || !DataBuild::Instance().GetDataSpawnEnemyByWaveAndLevel(chosen->wave, chosen->level)) {
        Log::Warning("The developer wave \"{}\" names no wave; it is ignored", text);
        return std::nullopt;
    }
    return chosen;
}

// The kills are counted before the delay, not when the enemies appear. `SpawnWave` calls this for
// several sub-waves in a row, and if a later one were counted only at its start, clearing the
// first would bring the count to 0 and end the wave early.
void EnemyManager::Wave(int index, const StatDataWave& data, float delay) {
    CheckNumberEnemy(data);
    // Rows are never edited, so the timer may keep pointing at this one.
    const StatDataWave* row = &data;
    managerTimer.Set(WaveKey(index), delay, [this, index, row] {
        for (std::size_t k = 0; k < row->idEnemy.size(); ++k) {
            const std::vector<std::string> parts = Split(row->idEnemy[k], '-');
            // "7-3" comes at level 3; "7" and "7-x" come at level 1.
            const int level = parts.size() > 1 ? ParseNumber<int>(parts[1]).value_or(1) : 1;
            const int unitId = UnitIdOf(row->idEnemy[k]);
            // Each offset runs from the start of this wave, not from the entry before: times 0, 2
            // and 2 bring one enemy at once and two together after 2 seconds. An entry without a
            // time comes at once.
            const float at = k < row->time.size() ? row->time[k] : 0;
            SpawnEnemyDelay(index, static_cast<int>(k), at, unitId, level, IsBoss(row->idEnemy[k]));
        }
    });
}

// Sets up to two timers for one enemy: a delay of 3 asks for the figure at 2.5 seconds and spawns
// at 3, while a delay of 0.3 asks right away and spawns at 0.3.
void EnemyManager::SpawnEnemyDelay(int indexWave, int index, float delay, int id, int level, bool boss) {
    // A boss comes under its banner.
    const auto warm = [id, boss] {
        WarmEnemy(id);
        if (boss && UIGamePlay::ins) UIGamePlay::ins->WarmPopUpWarningBoss();
    };
    if (delay > kWarmEnemySeconds) {
        // The suffix gives the warming its own key beside the spawn's timer, which is set just
        // below for the same entry.
        managerTimer.Set(EnemyKey(indexWave, index) + "_warm", delay - kWarmEnemySeconds, warm);
    } else {
        warm();
    }
    managerTimer.Set(EnemyKey(indexWave, index), delay,
                     [this, id, level] { SpawnUnit(id, Faction::kEnemy, level); });
}

// Uses `waveCurrent` as it stands, without adding one, so it must be called once the counter
// already names the coming wave.
void EnemyManager::WarmNextWave() const {
    const StatDataWave* row = DataBuild::Instance().GetDataSpawnEnemyByWaveAndLevel(
        GamePlayManager::waveCurrent, GamePlayManager::level);
    if (!row) return;
    for (const std::string& entry : row->idEnemy) WarmEnemy(UnitIdOf(entry));
}

// Adds to the count instead of setting it, so that the sub-waves of one bag wave sum up. Entries
// worth 1, 1 and 3 kills raise a count of 0 to 5.
void EnemyManager::CheckNumberEnemy(const StatDataWave& data) {
    for (const std::string& entry : data.idEnemy) {
        const int id = ParseNumber<int>(Split(entry, '-')[0]).value_or(0);
        numberEnemy += DataBuild::Instance().GetStatEnemyById(id).count;
    }
}

// Needs the pool and the lane's environment to exist, since both are dereferenced unchecked. The
// figure is placed before it is switched on, so it does not show for a moment where it was last
// used.
void EnemyManager::SpawnUnit(int id, int faction, int level) {
    Varn::Pool& pool = *Varn::Pool::ins;
    // Any faction other than `kAlly` is treated as an enemy, for the pool, the home and the table
    // alike.
    const bool isEnemy = faction != Faction::kAlly;
    const Ref<Node> unitNode = isEnemy ? pool.GetEnemy(id) : pool.GetAlly(id);
    const Ref<IEnemy> unit = unitNode ? unitNode->GetComponent<IEnemy>() : nullptr;
    if (!unit) return;
    const EnvironmentManager& lane = *EnvironmentManager::Instance;
    unitNode->SetPosition((isEnemy ? lane.homeEnemy : lane.homeAlly)->Position());
    unitNode->SetActive(true);
    if (const Ref<Node> flash = pool.GetVfxSpawnUnit(faction)) {
        flash->SetPosition(unitNode->Position());
        flash->SetActive(true);
    }
    const DataBuild& tables = DataBuild::Instance();
    unit->Init(isEnemy ? tables.GetStatEnemyById(id) : tables.GetStatAllyById(id), faction, level);
    // Allies leave here: they are worth no kills, so they stay out of `spawnedWhole_`.
    if (!isEnemy) return listAlly.push_back(unit);
    listEnemy.push_back(unit);
    spawnedWhole_.push_back(unit);
}

void EnemyManager::SpawnAlly(const InputEventSpawnItem& data) {
    const Ref<Node> spark = Varn::Pool::ins->GetVfxGearFly();
    if (!spark) return;
    spark->SetPosition(data.pos);
    spark->SetActive(true);
    // Cleared after the move; otherwise the trail could stretch from the pooled spark's last place
    // to the gear.
    if (const Ref<TrailRenderer> trail = spark->GetComponentInChildren<TrailRenderer>()) trail->Clear();
    const Vec3 base = EnvironmentManager::Instance->allyHome->node().Position();
    // Copied out because the event is passed by reference and may be gone when the spark lands.
    const int id = data.id;
    // Moved by the start object on battle time, so a paused battle holds the spark.
    Tween::Jump(*spark, base, Ez::Random(-kSparkPower, kSparkPower), 1, kSparkSeconds)
        .SetEase(Ease::Linear)
        .SetManual()
        .OnComplete({this, [this, spark, id] { LandSpark(spark, id); }});
}

void EnemyManager::LandSpark(Ref<Node> spark, int id) {
    // The spark is put away whether or not an ally follows.
    if (spark) spark->SetActive(false);
    // The ally always leaves at level 1, and a spark that lands after the wave brings none.
    if (GamePlayManager::gameState == StateGame::RUNWAVE) SpawnUnit(id, Faction::kAlly, 1);
}

// Schedules all sub-waves up front, each through `Wave` with its own start time. The developer's
// choice swaps the table row for this call only and leaves the shared level and wave alone.
void EnemyManager::SpawnWave(const StatSpawnWave& stat) {
    isClear = false;
    const StatSpawnWave* wave = &stat;
    if (const auto chosen = DeveloperWave()) {
        // `DeveloperWave` checked the gear battle's table, not this one, so the row can still be
        // missing here; the wave passed in then stays.
        if (const StatSpawnWave* forced =
                DataBuild::Instance().GetStatSpawnWaveByLevelAndWave(chosen->level, chosen->wave))
            wave = forced;
    }
    const std::vector<StatDataWave>& rows = DataBuild::Instance().listStatDataWave;
    float delay = 0;
    for (std::size_t k = 0; k < wave->WaveMain.size(); ++k) {
        // The delays add up: 0, 5 and 5 start the sub-waves at 0, 5 and 10 seconds. The sum is
        // taken before the row is checked, so a skipped sub-wave still holds back those after it.
        delay += k < wave->DelayWaveMain.size() ? wave->DelayWaveMain[k] : 0;
        // The table numbers sub-waves from 1: entry 3 is `rows[2]`, and entry 0 becomes -1 and is
        // rejected below.
        const int row = wave->WaveMain[k] - 1;
        Ez::Log(fmt::format("{}----", row));
        if (row < 0 || row >= static_cast<int>(rows.size())) {
            Log::Error("The bag wave {}-{} names the missing sub-wave {}", wave->Level, wave->Wave, row + 1);
            continue;
        }
        Wave(static_cast<int>(k), rows[static_cast<std::size_t>(row)], delay);
    }
}

// Erasing doubles as the test for membership, so an enemy reported a second time gets false and
// its kill is not counted twice.
bool EnemyManager::Unlist(IEnemy& enemy, bool& wasWhole) {
    const Ref<IEnemy> unit = &enemy;
    wasWhole = std::erase(spawnedWhole_, unit) > 0;
    return std::erase(listEnemy, unit) > 0;
}

void EnemyManager::CountOff(int kills) {
    // A leftover dying between waves leaves the count as it is.
    if (numberEnemy <= 0) return;
    numberEnemy -= kills;
    if (numberEnemy > 0) return;
    // Cleared before `EndWave`, so an enemy that dies as a result of it meets the guard at the top
    // and cannot end the wave again.
    numberEnemy = 0;
    if (GamePlayManager::ins) GamePlayManager::ins->EndWave();
    AllyVictory();
}

// One kill whatever the enemy's row is worth; the rest of its worth is left for what comes out of
// it.
void EnemyManager::EnemyDie(IEnemy& enemy) {
    bool wasWhole = false;
    if (!Unlist(enemy, wasWhole)) return;
    ++numberEnemyDie;
    CountOff(1);
}

// Does not raise `numberEnemyDie`, since nobody killed the enemy. One that `SpawnUnit` listed with
// a count of 3 takes 3 off, as the kills it stood for can no longer happen.
void EnemyManager::EnemyDieHome(IEnemy& enemy) {
    bool wasWhole = false;
    if (!Unlist(enemy, wasWhole)) return;
    // A split copy or a second life carries its parent's row, but is only one of the kills it counted.
    CountOff(wasWhole ? enemy.stat.count : 1);
}

void EnemyManager::AllyDie(IEnemy& ally) { std::erase(listAlly, Ref<IEnemy>(&ally)); }

void EnemyManager::AllyVictory() {
    ForEachOf(listAlly, [](IEnemy& ally) { ally.Victory(); });
}

void EnemyManager::StopUnit() {
    ForEachOf(listEnemy, [](IEnemy& unit) { unit.StopAttack(); });
    ForEachOf(listAlly, [](IEnemy& unit) { unit.StopAttack(); });
}

void EnemyManager::ClearAllEnemy() {
    // Set ahead of the deaths below, which depend on it to neither split nor come back.
    isClear = true;
    managerTimer.RemoveTimer("");
    ForEachOf(listEnemy, [](IEnemy& enemy) {
        if (enemy.die) enemy.die->Die();
    });
    // `Wave` counts entries before they spawn, so the deaths above need not bring the count to 0
    // by themselves.
    numberEnemy = 0;
}

void EnemyManager::ClearAllAlly() {
    ForEachOf(listAlly, [](IEnemy& ally) {
        if (ally.die) ally.die->Die();
    });
}

void EnemyManager::UpdateHpBuff() {
    ForEachOf(listAlly, [](IEnemy& ally) { ally.UpdateHpBuff(); });
}

// Enemies get the same `UpdateHpBuff` call as allies; only the list differs.
void EnemyManager::UpdateHpDeBuff() {
    ForEachOf(listEnemy, [](IEnemy& enemy) { enemy.UpdateHpBuff(); });
}

std::vector<Ref<IEnemy>> EnemyManager::GetEnemyCloestPlayer(int number) const {
    std::vector<Ref<IEnemy>> living;
    std::ranges::copy_if(listEnemy, std::back_inserter(living),
                         [](const Ref<IEnemy>& unit) { return bool(unit); });
    // With 2 enemies and a `number` of 3 both return unsorted; with exactly 3 they are still
    // sorted.
    if (static_cast<int>(living.size()) < number) return living;
    if (PlayerManager::player) {
        const Node& hero = PlayerManager::player->node();
        // A stable sort keeps enemies at equal distance in the order they came. Without a hero the
        // sort is skipped, and the earliest ones are returned.
        std::ranges::stable_sort(
            living, {}, [&](const Ref<IEnemy>& unit) { return DistanceBetween(unit->node(), hero); });
    }
    // A negative `number` becomes 0 here; cast straight to an unsigned size it would ask for a
    // huge list.
    living.resize(static_cast<std::size_t>(std::max(number, 0)));
    return living;
}

Ref<IEnemy> EnemyManager::GetEnemyClosetEnemy(const IEnemy& enemy) const {
    Ref<IEnemy> nearest;
    float best = 0;
    for (const Ref<IEnemy>& other : listEnemy) {
        if (!other || other.Get() == &enemy) continue;
        const float distance = DistanceBetween(other->node(), enemy.node());
        // `best` means nothing until `nearest` is set, hence the first test. On a tie the enemy
        // that came earlier stays.
        if (nearest && distance >= best) continue;
        nearest = other;
        best = distance;
    }
    return nearest;
}

// Takes the first match in list order, not the closest: for an enemy at x 2 and others listed at 5
// and 3, the one at 5 is returned. An enemy at the same x does not count.
Ref<IEnemy> EnemyManager::EnemyBehind(const IEnemy& enemy) const {
    const float x = enemy.node().Position().x;
    for (const Ref<IEnemy>& other : listEnemy) {
        if (other && other.Get() != &enemy && other->node().Position().x > x) return other;
    }
    return nullptr;
}

}  // namespace cog
