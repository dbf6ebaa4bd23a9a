/// What the simulated player sees of the gear board and the shop strip between waves, read from the scene's
/// nodes: where the knots, pieces and offers are on the screen, and what each piece is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "playtest/driver.h"

namespace cog {

class Playtest;

enum class PieceKind { Unit, UnitSpecial, Item, Support, Other };

/// A knot of the board, by row and column, with where it is on the screen.
struct KnotSpot {
    int row = 0;
    int column = 0;
    Vec2 at;
};

/// A piece standing on the board.
struct BoardPiece {
    PieceKind kind = PieceKind::Other;
    int id = 0;
    int level = 1;
    /// Index into `BoardView::knots`.
    int knot = -1;
    /// A piece that the board will not let go of: the tutorial's, or a frozen or locked one.
    bool held = false;
    Vec2 at;

    bool IsTroop() const {
        return kind == PieceKind::Unit || kind == PieceKind::UnitSpecial || kind == PieceKind::Item;
    }
};

/// An offer that can be picked from the strip now.
struct Offer {
    PieceKind kind = PieceKind::Other;
    int id = 0;
    int level = 1;
    int price = 0;
    /// Taken by watching an ad, which this player never does.
    bool byAd = false;
    Vec2 at;
};

struct BoardView {
    /// Reads the board as it stands; the board must be up, between waves.
    static BoardView Read(Playtest& playtest);

    /// Index of the knot of that row and column, if the board has one.
    std::optional<int> KnotAt(int row, int column) const;
    const BoardPiece* PieceOn(int knot) const;
    bool IsFree(int knot) const { return PieceOn(knot) == nullptr && knot != motorKnot; }
    /// Knots that share a side.
    bool AreNeighbours(int a, int b) const;

    std::vector<KnotSpot> knots;
    int motorKnot = -1;
    std::vector<BoardPiece> pieces;
    std::vector<Offer> offers;
};

/// Where to drop a piece so that it lands on a knot: a held piece rides above the finger.
Vec2 DropPointFor(Vec2 knotOnScreen);

/// A drag across the screen, from a piece or offer to where it is dropped.
struct BoardDrag {
    Vec2 from;
    Vec2 to;
};

/// The drag that the board's lesson asks for now, if it asks for one: the first offer, or else a piece that
/// may move, onto the first free knot. `controls` are those that the screen lets be pressed; while the shop's
/// Battle button is among them, no lesson holds the board.
std::optional<BoardDrag> LessonDrag(Playtest& playtest, const std::vector<ScreenItem>& controls);

}  // namespace cog
