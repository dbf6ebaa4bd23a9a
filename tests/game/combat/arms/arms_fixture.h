/// A lane for the hero's and the items' shots: the battle pool holding the shipped shot templates, the enemy
/// registry, and bare units placed by hand.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/manager_game.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "game/combat/arms/player.h"
#include "game/combat/arms/weapon.h"
#include "game/combat/unit/i_enemy.h"
#include "game/flow/battle/battle_pool.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/player_manager.h"
#include "support/profile_test.h"

namespace cog {

class ArmsTest : public ProfileTest {
protected:
    /// Where the lane runs, and where an item gear sits below it.
    static constexpr float kLaneY = 3;
    static constexpr Vec3 kGear{0, -4, 0};

    ArmsTest() {
        ManagerGame::SetTimeScale(1);
        LoadSceneText(Scene());
        Varn::Pool::ins->Init();
    }

    /// The battle pool's lists of shots and their effects, as the shipped pool holds them.
    static std::string Scene() {
        const Json shipped = Assets::ReadJson("templates/battle/pool.json").at("Pool");
        Json pool = Json::object();
        for (const char* key :
             {"listBullet", "listGearSpawnItemTemplate", "listBulletEnemy", "weapon", "AOE", "aimPoint",
              "fakeTarget", "lighitngVfxTemplate", "vfxHit", "thunderVfxTemplate"}) {
            if (shipped.contains(key)) pool[key] = shipped.at(key);
        }
        return R"([{"name": "Camera", "Camera": {}}, {"name": "FramePump", "CoreGame": {}},
            {"name": "EnemyManager", "EnemyManager": {}},
            {"name": "HeroManager", "PlayerManager": {"playerTemplate": "@arms/hero"}},
            {"name": "ItemAttacks", "GearSpawnItemManager": {}},
            {"name": "Pool", "Pool": )" +
               JsonText(pool) + "}]";
    }

    /// A unit that stands still, with a collider over its feet and a little above.
    Ref<IEnemy> Unit(int faction, Vec2 at, float hp = 100) {
        const Ref<Node> body = Node::Create(faction == Faction::kEnemy ? "Enemy" : "Ally");
        body->SetPosition(at);
        const Ref<Collider> collider = body->AddComponent<Collider>();
        FromJsonText(R"({"size": [0.6, 1.2], "offset": [0, 0.2], "layer": "Unit"})", *collider);
        const Ref<IEnemy> unit = body->AddComponent<IEnemy>();
        unit->faction = faction;
        unit->hp = unit->hpMax = hp;
        unit->isDie = false;
        body->SetActive(false);
        body->SetActive(true);
        if (faction == Faction::kEnemy)
            EnemyManager::ins->listEnemy.push_back(unit);
        else
            EnemyManager::ins->listAlly.push_back(unit);
        return unit;
    }

    Ref<IEnemy> Enemy(float x, float hp = 100) { return Unit(Faction::kEnemy, {x, kLaneY}, hp); }
    Ref<IEnemy> Ally(float x, float hp = 100) { return Unit(Faction::kAlly, {x, kLaneY}, hp); }

    /// The hero on the board, which stands below the lane; its own gun is stopped.
    Ref<Varn::Player> Hero() {
        PlayerManager::instance->Init();
        for (const Ref<IWeapon>& weapon : PlayerManager::player->Weapons()) weapon->StopShoot();
        return PlayerManager::player;
    }

    /// A row of the item table.
    static StatWeapon ItemRow(int id, int level) { return Tables().GetItemGear(id, level); }
};

}  // namespace cog
