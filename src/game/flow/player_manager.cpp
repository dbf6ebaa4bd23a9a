/*
 * Instantiates the hero at the motor's position and turns experience gains into levels and buff
 * offers. Init resets the counters and then publishes the new hero in `player`. AddExp works on
 * the static counters, so it needs no instance to count, and hands the levels gained to Offer,
 * which holds the popup back by timers. The experience bar is refreshed after each change of the
 * experience or level, when the battle screen exists.
 */
#include "game/flow/player_manager.h"

#include "engine/base/process_state.h"
#include "game/combat/arms/player.h"
#include "game/data/save_game.h"
#include "game/flow/battle/environment_manager.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_play_manager.h"
#include "game/flow/gears/gear_manager.h"
#include "game/flow/screens/ui_game_play.h"

namespace cog {

COG_COMPONENT(PlayerManager);
COG_PROCESS_STATE(PlayerManager::exp, PlayerManager::level, PlayerManager::expTotal,
                  PlayerManager::riviveNumber);

namespace {

/// The battle that teaches the board offers no buffs.
constexpr int kTutorialBattle = 1;
constexpr float kPopupDelay = 1;
/// Within the frames that a picture asked for is kept waiting for its first frame.
constexpr float kWarmPopupAhead = 0.5f;

}  // namespace

void PlayerManager::Describe(Fields& fields) { fields.Required("playerTemplate", _playerTemplate); }

// `player` is set only once the new hero is ready. If no node is made, or the node has no
// Varn::Player, `player` keeps its former value, while the experience and `riviveNumber` are reset
// all the same.
void PlayerManager::Init() {
    ResetExp();
    const Vec3 motor =
        GearManager::instance ? GearManager::instance->getRotatorPosition() + kOffsetOnMotor : Vec3{};
    Node* parent = EnvironmentManager::Instance ? &EnvironmentManager::Instance->node() : nullptr;
    const Ref<Node> hero = Instantiate(_playerTemplate, motor, parent);
    if (const Ref<Varn::Player> found = hero ? hero->GetComponent<Varn::Player>() : nullptr) {
        found->Init();
        player = found;
    }
    riviveNumber = 1;
}

void PlayerManager::ResetExp() {
    exp = 0;
    level = 1;
    expTotal = kFirstLevelExp;
    if (UIGamePlay::ins) UIGamePlay::ins->UpdateExp(0, level);
}

void PlayerManager::AddExp(float gain) {
    const bool heroOut = !player || player->isDie;
    if (GameController::isWin && (heroOut || level >= kBagLevelCap)) return;
    exp += gain;
    if (exp >= expTotal) {
        // The whole sum is divided by the present threshold, which grows once per call: with 20 of
        // 30, a gain of 50 makes 70, so 2 levels, 10 left over and a next threshold of 45.
        const int gained = static_cast<int>(exp / expTotal);
        level += gained;
        exp = std::fmod(exp, expTotal);
        expTotal += kExpGrowth;
        if (instance && Varn::SaveGame::dataInGame.tut != kTutorialBattle) instance->Offer(gained);
    }
    if (UIGamePlay::ins) UIGamePlay::ins->UpdateExp(exp / expTotal, level);
}

void PlayerManager::Offer(int levelsGained) {
    managerTimer.Set("warmPopup", kPopupDelay - kWarmPopupAhead, [] {
        if (UIGamePlay::ins) UIGamePlay::ins->WarmPopUpBuffInGame();
    });
    managerTimer.Set("delayPopup", kPopupDelay, [levelsGained] {
        // A level gained by the last kill would cover the result with a choice for a battle that is over.
        if (GamePlayManager::isWin || GamePlayManager::isLose) return;
        if (UIGamePlay::ins) UIGamePlay::ins->ShowPopUpBuffInGame(levelsGained);
    });
}

}  // namespace cog
