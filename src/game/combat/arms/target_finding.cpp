#include "game/combat/arms/target_finding.h"

namespace cog {

std::optional<TypeFindTarget> TargetRuleOf(int typeTarget) {
    static constexpr std::array kRules{TypeFindTarget::random,    TypeFindTarget::closets,
                                       TypeFindTarget::highestHp, TypeFindTarget::lowestHp,
                                       TypeFindTarget::you,       TypeFindTarget::furthest};
    if (typeTarget < 1 || typeTarget > static_cast<int>(kRules.size())) return std::nullopt;
    return kRules[typeTarget - 1];
}

namespace FindTargetCollection {

Ref<Node> FindClosest(Units, Vec3) { return nullptr; }
Ref<Node> FindFurthest(Units, Vec3) { return nullptr; }
Ref<Node> FindLowestHp(Units) { return nullptr; }
Ref<Node> FindHighestHp(Units) { return nullptr; }
Ref<Node> FindEnemyRandom(Units) { return nullptr; }

}  // namespace FindTargetCollection
}  // namespace cog
