/// A battle lane made of the shipped scenery, pool and unit templates, with the enemy registry and the frame
/// pump; units are sent out as the wave spawner sends them.
#pragma once

#include "core/manager_game.h"
#include "engine/physics/walking_agent.h"
#include "game/combat/unit/ally_home.h"
#include "game/combat/unit/i_enemy.h"
#include "game/data/battle_stats.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/enemy_manager.h"
#include "support/profile_test.h"

namespace cog {

class LaneTest : public ProfileTest {
protected:
    static constexpr float kArmed = 1.1f;
    static constexpr float kLots = 1e6f;

    LaneTest() {
        ManagerGame::SetTimeScale(1);
        StatBuffGame::Reset();
        // Past the first chapter, whose table holds only its two gentle enemies.
        Tables().battleLevel = 2;
        // Past the hint that the first lost hit point shows, unless a test asks for it.
        Varn::SaveGame::dataInGame.tutHp = DataInGame::kDone;
        LoadSceneText(R"([{"name": "Camera", "Camera": {}}, {"name": "Pump", "CoreGame": {}},
            {"name": "Init", "GameInit": {}}, {"name": "EnemyManager", "EnemyManager": {}},
            {"name": "Scenery", "template": "battle/scenery"}, {"name": "Pool", "template": "battle/pool"}])");
        EnvironmentManager::Instance->Init();
        Varn::Pool::ins->Init();
        Wait(0.1f);
    }

    static EnemyManager& Units() { return *EnemyManager::ins; }
    static AllyHome& Base() { return *EnvironmentManager::Instance->allyHome; }

    /// The unit that the spawner sent out last, on its side's home point.
    Ref<IEnemy> Spawn(int faction, int id, int level = 1) {
        Units().SpawnUnit(id, faction, level);
        auto& list = faction == Faction::kAlly ? Units().listAlly : Units().listEnemy;
        return list.empty() ? nullptr : list.back();
    }

    /// An enemy with its wave waiting for the kills it is worth.
    Ref<IEnemy> WaveOf(int id) {
        const Ref<IEnemy> enemy = Spawn(Faction::kEnemy, id);
        Units().numberEnemy = enemy->stat.count;
        return enemy;
    }

    static void Place(IEnemy& unit, Vec2 at) { unit.node().SetPosition(at); }
    static Vec2 At(const IEnemy& unit) { return Vec2(unit.node().Position()); }

    static void Pause() {
        ManagerGame::SetTimeScale(0);
        ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
    }
    static void Resume() {
        ManagerGame::SetTimeScale(1);
        ManagerEvent::RaiseEvent(EventCMD::CHANGE_SPEED_GAME);
    }
};

}  // namespace cog
