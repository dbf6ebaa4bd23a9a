/// How the simulated player builds its machine between waves: which offer it takes or which piece it moves,
/// and where it drops it.
#pragma once

#include <optional>
#include <random>

#include "autoplay/board_view.h"

namespace cog {

enum class Policy {
    /// Takes whatever it can afford and drops it anywhere by the motor.
    Careless,
    /// Builds one chain around the motor, merges equal pieces and upgrades at home.
    Thoughtful
};

/// One drag: where the finger goes down and where it lifts.
struct BoardMove {
    Vec2 from;
    Vec2 to;
};

/// The next drag between waves, or none when the player is done with this shop.
std::optional<BoardMove> NextMove(Policy policy, const BoardView& view, float coins, std::mt19937& random);

/// Whether the player, having no move left, pays for new offers: a thoughtful one does when none of the
/// offers is a fighter, its chain has room for one and it can still buy one after paying.
bool WantsReroll(Policy policy, const BoardView& view, float coins, int rerollPrice);

}  // namespace cog
