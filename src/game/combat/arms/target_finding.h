/// How a hero weapon picks what to shoot at among the units of the running wave.
#pragma once

#include <span>

#include "engine/scene/component.h"

namespace cog {

class IEnemy;

enum class TypeFindTarget { random, closets, lowestHp, highestHp, you, furthest };
constexpr auto EnumNames(TypeFindTarget) {
    return std::array{"random", "closets", "lowestHp", "highestHp", "you", "furthest"};
}

/// A weapon row's `Type_Target`, 1 to 6; none for any other number.
std::optional<TypeFindTarget> TargetRuleOf(int typeTarget);

/// Every search passes over the dead, walks the list in order and answers the target's node, or none.
namespace FindTargetCollection {

using Units = std::span<const Ref<IEnemy>>;

/// By the distance in all three axes; the earlier of two equals.
Ref<Node> FindClosest(Units units, Vec3 position);
/// The later of two equals.
Ref<Node> FindFurthest(Units units, Vec3 position);
/// The earlier of two equals.
Ref<Node> FindLowestHp(Units units);
/// The earlier of two equals; none when nobody living has hit points left.
Ref<Node> FindHighestHp(Units units);
/// One draw: a dead unit drawn gives none.
Ref<Node> FindEnemyRandom(Units units);

}  // namespace FindTargetCollection
}  // namespace cog
