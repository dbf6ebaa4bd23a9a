/*
 * Turns the running scene into a plain snapshot of the board, the shop's offers and the motor,
 * which the shop's policy can weigh without touching the scene. Each part comes from a query for
 * one type of component, filtered to what is active and usable. Knots are read first, because
 * pieces and the motor are stored as indices into that list. LessonDrag uses the same snapshot to
 * find the one drag that a lesson asks for.
 */
#include "autoplay/board_view.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "playtest/playtest.h"

namespace cog {
namespace {

/// A piece stands on the knot whose middle is this near its own, in pixels.
constexpr float kOnKnot = 40;
/// How far above the finger a held piece rides, in pixels: 0.7 world units.
constexpr float kRideAbove = 70;

// A failed query throws with the answer's own error text, so an empty result means that the scene
// holds no such component. The explicit move avoids copying the list, as a part of a local is not
// moved on return by itself.
Json Find(Playtest& playtest, std::string_view type) {
    Json answer = playtest.Run("find " + std::string(type));
    if (!answer["ok"].get<bool>()) throw std::runtime_error(answer["error"].get<std::string>());
    return std::move(answer["objects"]);
}

Vec2 At(const Json& object) { return {object["at"][0].get<float>(), object["at"][1].get<float>()}; }

// Pieces and offers spell their kinds differently, hence two functions. A name not listed becomes
// Other, which ReadPieces drops and ReadOffers keeps.
PieceKind PieceKindNamed(const std::string& name) {
    if (name == "Unit") return PieceKind::Unit;
    if (name == "UnitSpecial") return PieceKind::UnitSpecial;
    if (name == "Item") return PieceKind::Item;
    if (name == "Support") return PieceKind::Support;
    return PieceKind::Other;
}

PieceKind OfferKindNamed(const std::string& name) {
    if (name == "UNIT") return PieceKind::Unit;
    if (name == "UNIT_SPECIAL") return PieceKind::UnitSpecial;
    if (name == "ITEM") return PieceKind::Item;
    if (name == "SUPPORT") return PieceKind::Support;
    return PieceKind::Other;
}

// In pixels, with the edges counted as inside.
bool OnScreen(Vec2 at) {
    const Vec2 size = Screen::Size();
    return at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y;
}

// The index of the closest knot within kOnKnot, or -1. Knots at 55, 30 and 12 pixels give the
// third; one at 55 alone gives -1. Of two equally near, the later wins.
int NearestKnot(const std::vector<KnotSpot>& knots, Vec2 at) {
    int nearest = -1;
    float best = kOnKnot;
    for (int i = 0; i < static_cast<int>(knots.size()); ++i) {
        const float distance = Distance(knots[i].at, at);
        if (distance > best) continue;
        best = distance;
        nearest = i;
    }
    return nearest;
}

std::vector<KnotSpot> ReadKnots(Playtest& playtest) {
    std::vector<KnotSpot> knots;
    for (const Json& knot : Find(playtest, "GearKnot")) {
        // Skipping inactive knots shifts the indices, so an index means something only within the
        // list returned here, not among the scene's objects.
        if (!knot["active"].get<bool>()) continue;
        knots.push_back({knot["fields"]["row"].get<int>(), knot["fields"]["column"].get<int>(), At(knot)});
    }
    return knots;
}

/// A support's level sits on a component beside its piece, at the same place.
int SupportLevelAt(const Json& supports, Vec2 at) {
    for (const Json& support : supports) {
        // Less than a pixel apart counts as the same place. When no active component is there, the
        // level is taken as 1.
        if (support["active"].get<bool>() && Distance(At(support), at) < 1) {
            return support["fields"]["level"].get<int>();
        }
    }
    return 1;
}

// The pieces that lie on the board: active, on the screen, placed, not part of the shop and near
// enough to a knot.
std::vector<BoardPiece> ReadPieces(Playtest& playtest, const std::vector<KnotSpot>& knots) {
    const Json supports = Find(playtest, "SupportGear");
    std::vector<BoardPiece> pieces;
    for (const Json& object : Find(playtest, "GearBase")) {
        const Json& fields = object["fields"];
        const PieceKind kind = PieceKindNamed(fields["type"].get<std::string>());
        const Vec2 at = At(object);
        if (kind == PieceKind::Other || !object["active"].get<bool>() || !OnScreen(at)) continue;
        if (fields["isFromShop"].get<bool>() || !fields["isPlaced"].get<bool>()) continue;
        // The fallback is read even when level is there, so refLevel must be among the fields of
        // each piece that gets this far.
        BoardPiece piece{kind, fields["id"].get<int>(), fields.value("level", fields["refLevel"].get<int>())};
        if (kind == PieceKind::Support) piece.level = SupportLevelAt(supports, at);
        piece.knot = NearestKnot(knots, at);
        // Any one of these marks the piece as held, and LessonDrag will not pick it up.
        piece.held = fields["isInTut"].get<bool>() || fields["isLockItem"].get<bool>() ||
                     fields["isFreezed"].get<bool>();
        piece.at = at;
        if (piece.knot >= 0) pieces.push_back(piece);
    }
    return pieces;
}

// Takes the first active motor and looks no further. The answer is -1 both without a motor and
// when it stands too far from the knots.
int ReadMotorKnot(Playtest& playtest, const std::vector<KnotSpot>& knots) {
    for (const Json& motor : Find(playtest, "GearRotator")) {
        if (motor["active"].get<bool>()) return NearestKnot(knots, At(motor));
    }
    return -1;
}

/// The slots that a touch would reach now, with the offer each shows.
std::vector<Offer> ReadOffers(Playtest& playtest) {
    const Json slots = Find(playtest, "ShopItem");
    std::vector<Offer> offers;
    for (const ScreenItem& control : Driver::Controls()) {
        for (const Json& slot : slots) {
            const Json& fields = slot["fields"];
            // Control and slot are the same object when their paths are equal. Offers come out in
            // the order of the controls, and slots that cannot be dragged are left out.
            if (slot["path"] != control.path || !fields["canDrag"].get<bool>()) continue;
            offers.push_back({OfferKindNamed(fields["itemType"].get<std::string>()),
                              fields["itemID"].get<int>(), fields["itemLevel"].get<int>(),
                              fields["currentPrice"].get<int>(), fields["isAds"].get<bool>(),
                              control.rect.Center()});
        }
    }
    return offers;
}

}  // namespace

// The snapshot does not follow the scene: after a drop or a reroll it is out of date and must be
// read again.
BoardView BoardView::Read(Playtest& playtest) {
    BoardView view;
    view.knots = ReadKnots(playtest);
    view.motorKnot = ReadMotorKnot(playtest, view.knots);
    view.pieces = ReadPieces(playtest, view.knots);
    view.offers = ReadOffers(playtest);
    return view;
}

std::optional<int> BoardView::KnotAt(int row, int column) const {
    for (int i = 0; i < static_cast<int>(knots.size()); ++i) {
        if (knots[i].row == row && knots[i].column == column) return i;
    }
    return std::nullopt;
}

// The pointer leads into this view's own pieces and is good only as long as they are.
const BoardPiece* BoardView::PieceOn(int knot) const {
    for (const BoardPiece& piece : pieces) {
        if (piece.knot == knot) return &piece;
    }
    return nullptr;
}

// Neighbours share a side, not a corner: row 1 column 1 touches row 1 column 2 at distance 1, but
// row 2 column 2 is at distance 2. Both arguments must be real indices; -1 for no knot is not
// allowed.
bool BoardView::AreNeighbours(int a, int b) const {
    const KnotSpot& one = knots[a];
    const KnotSpot& other = knots[b];
    return std::abs(one.row - other.row) + std::abs(one.column - other.column) == 1;
}

// The finger aims below the knot, as the piece rides above it and y grows downwards: for a knot at
// y 500 it lets go at 570.
Vec2 DropPointFor(Vec2 knotOnScreen) { return {knotOnScreen.x, knotOnScreen.y + kRideAbove}; }

// Finds what to pick up and the first free knot to put it on, or nothing when no lesson is asking,
// no source can be dragged or the board is full.
std::optional<BoardDrag> LessonDrag(Playtest& playtest, const std::vector<ScreenItem>& controls) {
    const auto pathHas = [&](std::string_view part) {
        return std::ranges::any_of(controls, [&](const ScreenItem& control) {
            return control.path.find(part) != std::string::npos;
        });
    };
    if (pathHas("Strip/Battle")) return std::nullopt;
    const bool slotOpen = pathHas("Strip/Slot");
    const bool moveAsked = Driver::Shows("Move a gear");
    // Leaves before the board is read, since that takes several queries of the scene.
    if (!slotOpen && !moveAsked) return std::nullopt;
    const BoardView view = BoardView::Read(playtest);
    std::optional<Vec2> from;
    // An offer in the shop goes before a piece on the board, and the first one is taken.
    if (slotOpen && !view.offers.empty()) from = view.offers.front().at;
    for (const BoardPiece& piece : view.pieces) {
        // The test of from keeps the offer if there was one, and otherwise stops at the first
        // piece that is not held.
        if (!from && moveAsked && !piece.held) from = piece.at;
    }
    if (!from) return std::nullopt;
    for (int knot = 0; knot < static_cast<int>(view.knots.size()); ++knot) {
        if (view.IsFree(knot)) return BoardDrag{*from, DropPointFor(view.knots[knot].at)};
    }
    return std::nullopt;
}

}  // namespace cog
