#pragma once
// Whether a position can arise in a game.
//
// The board's test (BoardFault), which every position put on a board passes: one king of each
// colour, no pawn on the first or last row, the side not to move not in check, an en passant
// square that a double step of the side that just moved can have made.
//
// The problem's test (ReachabilityFault) adds: the material fits in two armies, the pawns' file
// changes and the promoted pieces are paid for by missing units, and the side that just moved had a
// legal last move (some unit of it can be taken back, with or without undoing a capture, to a
// position in which the side now to move stood not in check).
//
//   ReachabilityFault("5K1k/5R1p/8/8/8/8/8/8 w - - 0 1") == "Black had no legal last move"

#include <string>

#include "board/FenSquares.h"

namespace zodi {

// A test failed: the FEN field at fault ("pieces", "en passant") and the reason in words.
struct PositionFault {
    std::string Field;
    std::string Reason;
    [[nodiscard]] bool Empty() const { return Reason.empty(); }
};

// The board's test on 64 squares; an empty fault when the position passes.
[[nodiscard]] PositionFault BoardFault(const FenSquares& position);

// Empty when the position passes every test, else the first test it fails, in words. The FEN must
// be well formed (placement, side to move; castling and en passant fields are optional).
[[nodiscard]] std::string ReachabilityFault(const std::string& fen);

} // namespace zodi
