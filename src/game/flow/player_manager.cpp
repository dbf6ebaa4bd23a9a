#include "game/flow/player_manager.h"

#include "game/combat/arms/player.h"

namespace cog {

COG_COMPONENT(PlayerManager);

void PlayerManager::Describe(Fields& fields) { fields("playerTemplate", _playerTemplate); }

void PlayerManager::Init() { ResetExp(); }

void PlayerManager::ResetExp() {
    exp = 0;
    level = 1;
    expTotal = kFirstLevelExp;
}

void PlayerManager::AddExp(float gain) { exp += gain; }

void PlayerManager::Offer(int) {}

}  // namespace cog
