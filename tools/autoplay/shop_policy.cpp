#include "autoplay/shop_policy.h"

#include <algorithm>

namespace cog {
namespace {

constexpr int kSupportCap = 8;
constexpr int kItemCap = 3;
/// The price of the cheapest fighter in a new battle's shop: a reroll that leaves less buys none.
constexpr int kCheapestFighter = 14;

bool Affordable(const Offer& offer, float coins) {
    return !offer.byAd && offer.kind != PieceKind::Other && static_cast<float>(offer.price) <= coins;
}

int Distance(const BoardView& view, int a, int b) {
    return std::abs(view.knots[a].row - view.knots[b].row) +
           std::abs(view.knots[a].column - view.knots[b].column);
}

template <class T>
const T& Pick(const std::vector<T>& list, std::mt19937& random) {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
}

BoardMove DropOn(const BoardView& view, Vec2 from, int knot) {
    return {from, DropPointFor(view.knots[knot].at)};
}

std::optional<BoardMove> CarelessMove(const BoardView& view, float coins, std::mt19937& random) {
    std::vector<Offer> offers;
    std::ranges::copy_if(view.offers, std::back_inserter(offers),
                         [&](const Offer& o) { return Affordable(o, coins); });
    if (offers.empty() || view.motorKnot < 0) return std::nullopt;
    for (const int reach : {1, 2}) {
        std::vector<int> near;
        for (int knot = 0; knot < static_cast<int>(view.knots.size()); ++knot) {
            const KnotSpot& spot = view.knots[knot];
            const KnotSpot& motor = view.knots[view.motorKnot];
            const bool close =
                std::abs(spot.row - motor.row) <= reach && std::abs(spot.column - motor.column) <= reach;
            if (close && view.IsFree(knot)) near.push_back(knot);
        }
        if (!near.empty()) return DropOn(view, Pick(offers, random).at, Pick(near, random));
    }
    return std::nullopt;
}

bool MergesInto(PieceKind kind, int id, int level, const BoardPiece& target) {
    if (target.held || target.kind != kind || target.level != level) return false;
    if (kind == PieceKind::Support) return level < kSupportCap;
    return kind == PieceKind::Item && target.id == id && level < kItemCap;
}

std::optional<BoardMove> OfferMerge(const BoardView& view, float coins, PieceKind kind) {
    for (const Offer& offer : view.offers) {
        if (offer.kind != kind || !Affordable(offer, coins)) continue;
        for (const BoardPiece& piece : view.pieces) {
            if (MergesInto(offer.kind, offer.id, offer.level, piece))
                return DropOn(view, offer.at, piece.knot);
        }
    }
    return std::nullopt;
}

/// Two equal pieces on the board: the one further from the motor goes onto the other, freeing its knot.
std::optional<BoardMove> BoardMerge(const BoardView& view) {
    for (const BoardPiece& piece : view.pieces) {
        for (const BoardPiece& other : view.pieces) {
            if (&piece == &other || piece.held || !MergesInto(piece.kind, piece.id, piece.level, other))
                continue;
            if (Distance(view, piece.knot, view.motorKnot) < Distance(view, other.knot, view.motorKnot))
                continue;
            return DropOn(view, piece.at, other.knot);
        }
    }
    return std::nullopt;
}

/// The knots in the motor's reach: beside it, or beside a piece that is linked to it through others.
std::vector<int> ChainFrontier(const BoardView& view) {
    std::vector<int> linked{view.motorKnot};
    for (std::size_t next = 0; next < linked.size(); ++next) {
        for (const BoardPiece& piece : view.pieces) {
            const bool isNew = std::ranges::find(linked, piece.knot) == linked.end();
            if (isNew && view.AreNeighbours(piece.knot, linked[next])) linked.push_back(piece.knot);
        }
    }
    std::vector<int> frontier;
    for (int knot = 0; knot < static_cast<int>(view.knots.size()); ++knot) {
        if (!view.IsFree(knot)) continue;
        if (std::ranges::any_of(linked, [&](int at) { return view.AreNeighbours(knot, at); }))
            frontier.push_back(knot);
    }
    return frontier;
}

/// Nearest the motor first, then where the new piece would touch the most pieces, joining groups.
int BestKnot(const BoardView& view, const std::vector<int>& frontier) {
    const auto score = [&](int knot) {
        const int touching = static_cast<int>(std::ranges::count_if(
            view.pieces, [&](const BoardPiece& piece) { return view.AreNeighbours(knot, piece.knot); }));
        return Distance(view, knot, view.motorKnot) * 10 - touching;
    };
    return *std::ranges::min_element(frontier, {}, score);
}

bool IsSoldier(PieceKind kind) { return kind == PieceKind::Unit || kind == PieceKind::UnitSpecial; }

/// How much the player wants an offer of the kinds asked for, or nothing when it does not. An offer's price
/// grows with its strength; but while the lane has no soldier, any soldier comes before any gun, the one
/// levelled most at home first.
std::optional<int> Want(const Offer& offer, float coins, bool troops, bool needSoldier,
                        const Roster& roster) {
    const bool isTroop = offer.kind != PieceKind::Support;
    if (isTroop != troops || !Affordable(offer, coins)) return std::nullopt;
    constexpr int kSoldierFirst = 10000;
    constexpr int kPerLevel = 100;
    if (!needSoldier || !IsSoldier(offer.kind)) return offer.price;
    return kSoldierFirst + roster.LevelOf(offer.id) * kPerLevel + offer.price;
}

/// The offer of the kinds asked for that the player wants most, on the chain's best free knot: a knot taken
/// by a weak piece is lost to a strong one.
std::optional<BoardMove> ChainPlacement(const BoardView& view, float coins, bool troops,
                                        const Roster& roster) {
    const std::vector<int> frontier = ChainFrontier(view);
    if (frontier.empty()) return std::nullopt;
    const bool needSoldier = !HasSoldier(view);
    const Offer* best = nullptr;
    int bestWant = 0;
    for (const Offer& offer : view.offers) {
        const std::optional<int> want = Want(offer, coins, troops, needSoldier, roster);
        if (!want || (best && *want <= bestWant)) continue;
        best = &offer;
        bestWant = *want;
    }
    if (!best) return std::nullopt;
    return DropOn(view, best->at, BestKnot(view, frontier));
}

/// Fighters come first, then supports to speed them up. Merging makes room, and little else: a merged
/// support adds what its two halves added, and a merged item gear fires where two fired. So the player
/// merges only once the chain has no free knot left.
std::optional<BoardMove> ThoughtfulMove(const BoardView& view, float coins, const Roster& roster) {
    if (view.motorKnot < 0) return std::nullopt;
    if (!ChainFrontier(view).empty()) {
        if (auto move = ChainPlacement(view, coins, true, roster)) return move;
        return ChainPlacement(view, coins, false, roster);
    }
    if (auto move = OfferMerge(view, coins, PieceKind::Item)) return move;
    if (auto move = BoardMerge(view)) return move;
    return OfferMerge(view, coins, PieceKind::Support);
}

bool IsFighterOffer(const Offer& offer) {
    return !offer.byAd && offer.kind != PieceKind::Support && offer.kind != PieceKind::Other;
}

}  // namespace

bool HasSoldier(const BoardView& view) {
    return std::ranges::any_of(view.pieces, [](const BoardPiece& piece) { return IsSoldier(piece.kind); });
}

bool WantsReroll(Policy policy, const BoardView& view, float coins, int rerollPrice) {
    if (policy != Policy::Thoughtful || rerollPrice <= 0 || view.motorKnot < 0) return false;
    if (coins - static_cast<float>(rerollPrice) < static_cast<float>(kCheapestFighter)) return false;
    if (ChainFrontier(view).empty()) return false;
    if (std::ranges::none_of(view.offers, IsFighterOffer)) return true;
    const bool soldierOffered = std::ranges::any_of(
        view.offers, [](const Offer& offer) { return IsFighterOffer(offer) && IsSoldier(offer.kind); });
    return !HasSoldier(view) && !soldierOffered;
}

std::optional<BoardMove> NextMove(Policy policy, const BoardView& view, float coins, std::mt19937& random,
                                  const Roster& roster) {
    return policy == Policy::Careless ? CarelessMove(view, coins, random)
                                      : ThoughtfulMove(view, coins, roster);
}

}  // namespace cog
