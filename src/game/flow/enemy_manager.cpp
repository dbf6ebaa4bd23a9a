#include "game/flow/enemy_manager.h"

namespace cog {

COG_COMPONENT(EnemyManager);

void EnemyManager::Describe(Fields& fields) {
    fields.State("numberEnemy", numberEnemy).State("isClear", isClear);
}

void EnemyManager::OnCreate() { ins = this; }

void EnemyManager::OnStart() {}

void EnemyManager::OnDestroy() {}

void EnemyManager::Init() {
    damageTotal = 0;
    numberEnemyDie = 0;
    listEnemy.clear();
}

void EnemyManager::SpawnEnemyEvent() {}
void EnemyManager::Wave(int, const StatDataWave&, float) {}
void EnemyManager::SpawnEnemyDelay(int, int, float, int, int) {}
void EnemyManager::SpawnUnit(int, int, int) {}
void EnemyManager::SpawnAlly(const InputEventSpawnItem&) {}
void EnemyManager::CheckNumberEnemy(const StatDataWave&) {}
void EnemyManager::SpawnWave(const StatSpawnWave&) {}
void EnemyManager::EnemyDie(IEnemy&) {}
void EnemyManager::EnemyDieHome(IEnemy&) {}
void EnemyManager::AllyDie(IEnemy&) {}
void EnemyManager::AllyVictory() {}
void EnemyManager::StopUnit() {}
void EnemyManager::ClearAllEnemy() {}
void EnemyManager::ClearAllAlly() {}
void EnemyManager::UpdateHpBuff() {}
void EnemyManager::UpdateHpDeBuff() {}
std::vector<Ref<IEnemy>> EnemyManager::GetEnemyCloestPlayer(int) const { return {}; }
Ref<IEnemy> EnemyManager::GetEnemyClosetEnemy(const IEnemy&) const { return nullptr; }
Ref<IEnemy> EnemyManager::EnemyBehind(const IEnemy&) const { return nullptr; }
void EnemyManager::CountOff(int) {}
bool EnemyManager::Unlist(IEnemy&) { return false; }

}  // namespace cog
