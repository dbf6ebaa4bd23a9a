/*
 * Adds two commands to the playtest: one reports the running battle as JSON, the other puts units
 * into it. Both work on the game's static state and manager instances, so nothing is kept here
 * between commands. A manager may be absent: the report then falls back to null or zero, while
 * spawning refuses.
 */
#include <nlohmann/json.hpp>

#include "core/manager_game.h"
#include "game/combat/unit/ally_home.h"
#include "game/data/battle_stats.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/enemy_manager.h"
#include "game/flow/game_play_manager.h"
#include "playtest/playtest.h"

namespace cog {
namespace {

// An empty reference in the list is not counted: three entries with one empty give 2.
int Living(const std::vector<Ref<IEnemy>>& units) {
    return static_cast<int>(std::ranges::count_if(units, [](const Ref<IEnemy>& unit) { return bool(unit); }));
}

void DescribeBattle(Json& answer) {
    answer["level"] = GamePlayManager::level;
    answer["waveCurrent"] = GamePlayManager::waveCurrent;
    answer["waveTotal"] = GamePlayManager::waveTotal;
    answer["gameState"] = GamePlayManager::gameState == StateGame::RUNWAVE ? "RUNWAVE" : "ENDWAVE";
    answer["isWin"] = GamePlayManager::isWin;
    answer["isLose"] = GamePlayManager::isLose;
    answer["COIN"] = StatCurrencyInGame::COIN();
    answer["TIME_SCALE"] = ManagerGame::TIME_SCALE();
    // Null tells that there is no base, which a baseHp of 0 would not.
    const bool hasBase = EnvironmentManager::Instance && EnvironmentManager::Instance->allyHome;
    answer["baseHp"] = hasBase ? Json(EnvironmentManager::Instance->allyHome->hpCurrent) : Json();
    const Ref<EnemyManager> units = EnemyManager::ins;
    answer["enemies"] = units ? Living(units->listEnemy) : 0;
    answer["allies"] = units ? Living(units->listAlly) : 0;
}

void Spawn(Driver& driver, Arguments& arguments) {
    const int faction = arguments.Integer();
    const int id = arguments.Integer();
    const int level = arguments.Integer();
    const int count = arguments.Integer();
    if (!EnemyManager::ins) throw std::invalid_argument("no battle is running");
    for (int i = 0; i < count; ++i) {
        // The command gives the faction first, SpawnUnit takes the id first: `spawn 1 5 2 3` calls
        // SpawnUnit(5, 1, 2) three times, with a step after each.
        EnemyManager::ins->SpawnUnit(id, faction, level);
        driver.Step();
    }
}

}  // namespace

void AddBattleCommands(Playtest& playtest) {
    playtest.Add("battle", [](Arguments&, Json& answer) { DescribeBattle(answer); });
    playtest.Add("spawn", [&playtest](Arguments& arguments, Json&) { Spawn(playtest.driver, arguments); });
}

}  // namespace cog
