/// The battle's registry of living units and its wave spawner: it schedules a wave's enemies, sends allies
/// out from the gears, and counts the kills that the wave still needs.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/manager_event.h"
#include "core/manager_timer.h"
#include "engine/scene/component.h"

namespace cog {

class IEnemy;
struct InputEventSpawnItem;
struct StatDataWave;
struct StatSpawnWave;

/// A level and a wave, as the developer's wave input gives them: "3-2". None for anything else.
struct LevelAndWave {
    static std::optional<LevelAndWave> Parse(std::string_view text);

    int level = 0;
    int wave = 0;
};

class EnemyManager final : public Component {
public:
    /// The wave's speed bonus by the most contacts of a unit gear with the motor, from none to four.
    static constexpr std::array<float, 5> kSpeedBonus{1.6f, 1.5f, 1.4f, 1.3f, 1.0f};
    /// The spark's flight from a gear to the base.
    static constexpr float kSparkSeconds = 0.3f;
    static constexpr float kSparkPower = 5;

    static inline Ref<EnemyManager> ins;
    /// Damage that the player's units have dealt in this battle; the combat side adds to it.
    static inline float damageTotal = 0;
    /// Enemies killed in this battle.
    static inline int numberEnemyDie = 0;

    void Describe(Fields& fields) override;

    /// Readies a new battle.
    void Init();

    /// The handler of START_WAVE.
    void SpawnEnemyEvent();
    /// Counts the wave's kills, and after `delay` schedules each entry at its own offset.
    void Wave(int index, const StatDataWave& data, float delay);
    /// A boss is announced by its banner, which is made ahead with its figure.
    void SpawnEnemyDelay(int indexWave, int index, float delay, int id, int level, bool boss = false);
    /// Asks ahead for the figures of the next wave's enemies, while the shop is open.
    void WarmNextWave() const;
    /// Takes a unit from the pool, puts it at its side's home, starts it and lists it.
    void SpawnUnit(int id, int faction, int level);
    /// The handler of SPAWN_ALLY: a spark flies from the gear to the base, and an ally leaves it.
    void SpawnAlly(const InputEventSpawnItem& data);
    void CheckNumberEnemy(const StatDataWave& data);
    /// Bag mode: the sub-waves of one wave, one after another.
    void SpawnWave(const StatSpawnWave& stat);

    /// A listed enemy was killed: one kill fewer is needed.
    void EnemyDie(IEnemy& enemy);
    /// A listed enemy reached the base: what it was still worth is no longer needed.
    void EnemyDieHome(IEnemy& enemy);
    void AllyDie(IEnemy& ally);

    void AllyVictory();
    void StopUnit();
    /// Kills every enemy through its own death, and cancels the wave's pending spawns.
    void ClearAllEnemy();
    void ClearAllAlly();
    void UpdateHpBuff();
    void UpdateHpDeBuff();

    /// The `number` enemies nearest the hero, nearest first; all of them, in list order, when there are
    /// fewer.
    std::vector<Ref<IEnemy>> GetEnemyCloestPlayer(int number) const;
    /// The nearest other enemy, or none.
    Ref<IEnemy> GetEnemyClosetEnemy(const IEnemy& enemy) const;
    /// The first other enemy further along x, or none.
    Ref<IEnemy> EnemyBehind(const IEnemy& enemy) const;

    /// In the order they came.
    std::vector<Ref<IEnemy>> listEnemy;
    std::vector<Ref<IEnemy>> listAlly;
    ManagerTimer managerTimer;
    /// Kills that the running wave still needs; 0 between waves.
    int numberEnemy = 0;
    /// A clear-out is under way: dying enemies neither split nor come back.
    bool isClear = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Lowers the count, and ends the wave when it is what brought the count to 0 or below.
    void CountOff(int kills);
    /// False when the enemy was not listed. `wasWhole` tells whether `SpawnUnit` listed it.
    bool Unlist(IEnemy& enemy, bool& wasWhole);
    void SetSpeedBonus();
    /// The developer's wave input, when it names a wave that exists.
    std::optional<LevelAndWave> DeveloperWave() const;
    void LandSpark(Ref<Node> spark, int id);

    /// The units that `SpawnUnit` listed. Others on the list came from a split or a second life, and are
    /// worth one kill each whatever row they copied.
    std::vector<Ref<IEnemy>> spawnedWhole_;
};

}  // namespace cog
