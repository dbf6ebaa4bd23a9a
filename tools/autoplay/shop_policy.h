/// How the simulated player builds its machine between waves: which offer it takes or which piece it moves,
/// and where it drops it.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "autoplay/board_view.h"

namespace cog {

enum class Policy {
    /// Takes whatever it can afford and drops it anywhere by the motor.
    Careless,
    /// Builds one chain around the motor, merges equal pieces and upgrades at home.
    Thoughtful
};

/// What the player remembers of its soldiers from home: each one's level, by the soldier's id from 1.
/// A soldier it has not seen counts as level 0.
struct Roster {
    std::vector<int> soldierLevels;

    int LevelOf(int soldierId) const {
        const auto index = static_cast<std::size_t>(soldierId - 1);
        return soldierId >= 1 && index < soldierLevels.size() ? soldierLevels[index] : 0;
    }
};

/// One drag: where the finger goes down and where it lifts.
struct BoardMove {
    Vec2 from;
    Vec2 to;
};

/// The next drag between waves, or none when the player is done with this shop.
/// The thoughtful player puts a soldier in the lane before any gun: guns alone hold no raider back. Of the
/// soldiers offered it takes the one it has levelled most at home.
std::optional<BoardMove> NextMove(Policy policy, const BoardView& view, float coins, std::mt19937& random,
                                  const Roster& roster = {});

/// Whether a soldier stands on the board: guns alone hold no raider back.
bool HasSoldier(const BoardView& view);

/// Whether the player, having no move left, pays for new offers: a thoughtful one does when its chain has
/// room, it can still buy a fighter after paying, and no offer is a fighter, or none is a soldier while
/// the board has no soldier yet.
bool WantsReroll(Policy policy, const BoardView& view, float coins, int rerollPrice);

}  // namespace cog
