#pragma once
// What one square shows and says. The tile's flags tell most of it; the board view adds what no single
// tile knows: how the board is used, the last move of each side, the keyboard cursor, and a piece that a
// drag has lifted or a slide has not brought yet.
//
//     SquareContext context{.Use = BoardUse::Game, .ActivePlayer = PgnPlayer::White};
//     const SquareLook look = LookOf(tile, context);

#include <QColor>
#include <QString>

#include <optional>

#include "board/TileVM.h"
#include "notation/enums/PgnPlayer.h"

namespace zodi {

// Two-sided play (mate in 2, knight checkmate) or one of the riddles that use the board as squares.
enum class BoardUse { Game, Queens, Tour };

enum class LastMoveMark { None, From, To };

// A king attacked on the square, and whether its side has no move left.
enum class CheckMark { None, Check, Mate };

struct SquareContext {
    BoardUse Use = BoardUse::Game;
    PgnPlayer ActivePlayer = PgnPlayer::None;
    LastMoveMark LastMove = LastMoveMark::None;
    // Whose last move it is, said with it.
    bool LastMoveByBlack = false;
    // A pawn's pending promotion goes to this square.
    bool PromotionSquare = false;
    // The puzzle shows a stored move on the board (a source marked, a destination highlighted).
    bool SolutionShown = false;
    // The keyboard cursor is on the square: Focused while the board has the focus, Cursor (the ring)
    // once the keyboard is in use.
    bool Focused = false;
    bool Cursor = false;
    CheckMark Check = CheckMark::None;
    // Drawn instead of the tile's piece while a drag holds it or a slide has not arrived.
    std::optional<OptionalPiece> PieceShown;
    // A number the riddle writes on the square (a tour's order); 0 for none.
    int Number = 0;
};

struct SquareLook {
    OptionalPiece Piece;
    // An empty marked square shows the marker instead of a piece.
    bool Marker = false;
    // The tile's state colour, by the tile's own priority.
    QColor Color;
    bool Selected = false;
    bool TargetDot = false;
    bool CaptureMark = false;
    bool LastFrom = false;
    bool LastTo = false;
    // A thin outline: a promotion square or a square of a shown solution.
    bool ThinOutline = false;
    bool Focused = false;
    bool Cursor = false;
    CheckMark Check = CheckMark::None;
    int Number = 0;
    // The states, each with one meaning, joined by "; ".
    QString Description;
};

[[nodiscard]] SquareLook LookOf(const TileVM& tile, const SquareContext& context);

// On a two-sided board a selection is the side to move's piece; the puzzles also flag the square that
// the opponent's answer reached, which is painted in the selection's colour but is a last move, not a
// selection.
[[nodiscard]] bool IsPlayerSelection(const TileVM& tile, PgnPlayer activePlayer);

} // namespace zodi
