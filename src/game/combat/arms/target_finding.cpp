/*
 * Turns a weapon row's target number into a rule and searches a list of units by it. Four of the
 * searches share Pick, which walks the list once: a small scorer type supplies the measure and the
 * comparison, and the start score decides which values can win at all. The random search draws a
 * single entry instead.
 */
#include "game/combat/arms/target_finding.h"

#include <limits>

#include "engine/base/random.h"
#include "game/combat/unit/i_enemy.h"

namespace cog {

std::optional<TypeFindTarget> TargetRuleOf(int typeTarget) {
    // The table's order differs from the enum's, so the number can't simply be cast: 3 gives
    // highestHp, while the enum's third value is lowestHp.
    static constexpr std::array kRules{TypeFindTarget::random,    TypeFindTarget::closets,
                                       TypeFindTarget::highestHp, TypeFindTarget::lowestHp,
                                       TypeFindTarget::you,       TypeFindTarget::furthest};
    if (typeTarget < 1 || typeTarget > static_cast<int>(kRules.size())) return std::nullopt;
    return kRules[typeTarget - 1];
}

namespace FindTargetCollection {

namespace {

bool IsLiving(const Ref<IEnemy>& unit) { return unit && !unit->isDie; }

/// The first living unit that `better` prefers to every earlier pick.
template <class Better>
Ref<Node> Pick(Units units, float start, Better better) {
    Ref<IEnemy> best;
    float score = start;
    for (const Ref<IEnemy>& unit : units) {
        if (!IsLiving(unit)) continue;
        if (const float value = better.Score(*unit); better.Beats(value, score)) {
            best = unit;
            score = value;
        }
    }
    return best ? &best->node() : nullptr;
}

struct Nearer {
    Vec3 from;
    float Score(const IEnemy& unit) const { return Distance3D(unit.node().Position(), from); }
    bool Beats(float value, float best) const { return value < best; }
};

struct Further {
    Vec3 from;
    float Score(const IEnemy& unit) const { return Distance3D(unit.node().Position(), from); }
    // With the start score of 0, >= lets a unit standing exactly at `from` be picked; a plain >
    // would pass over it.
    bool Beats(float value, float best) const { return value >= best; }
};

struct Weaker {
    float Score(const IEnemy& unit) const { return unit.hp; }
    bool Beats(float value, float best) const { return value < best; }
};

struct Stronger {
    float Score(const IEnemy& unit) const { return unit.hp; }
    bool Beats(float value, float best) const { return value > best; }
};

// Any finite distance or hit points beat infinity, so the first living unit becomes the first
// pick.
constexpr float kFar = std::numeric_limits<float>::infinity();

}  // namespace

Ref<Node> FindClosest(Units units, Vec3 position) { return Pick(units, kFar, Nearer{position}); }
Ref<Node> FindFurthest(Units units, Vec3 position) { return Pick(units, 0, Further{position}); }
Ref<Node> FindLowestHp(Units units) { return Pick(units, kFar, Weaker{}); }
Ref<Node> FindHighestHp(Units units) { return Pick(units, 0, Stronger{}); }

Ref<Node> FindEnemyRandom(Units units) {
    if (units.empty()) return nullptr;
    const Ref<IEnemy>& drawn =
        units[static_cast<std::size_t>(Random::Range(0, static_cast<int>(units.size())))];
    return IsLiving(drawn) ? &drawn->node() : nullptr;
}

}  // namespace FindTargetCollection
}  // namespace cog
