/// Places that the framework keeps for things this game provides elsewhere: ads in services/,
/// saves in game/data/, the hero in game/combat/. They are empty on purpose.
#pragma once

#include "engine/scene/component.h"

namespace cog {

struct ManagerAds {
    static void ShowFullAds() {}
    static void ShowRewardAds(const Callback<>& /*onDone*/, const Callback<>& /*onFail*/) {}
};

struct ManagerConnection {};

namespace brask {
struct SaveGame {};
}  // namespace brask

namespace braskNew {
class Player : public Component {};
}  // namespace braskNew

}  // namespace cog
