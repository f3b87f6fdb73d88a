#pragma once
// The movement rule of each piece kind: the pseudo-legal targets of a piece of colour isBlack standing
// on source, on the current board. Whether the move leaves the mover's king attacked is the board's
// test. Callers normally go through BoardVMExtensions::GetTilesPieceCanMove, which picks the rule.

#include "board/TileList.h"
#include "notation/PgnCoordinate.h"

namespace zodi {

class BoardVM;

// Steps, then castling (queen side first) when includeCastling is set and the king has not moved.
TileList GetTilesKingCanMove(BoardVM& board, PgnCoordinate source, bool isBlack, bool includeCastling);
TileList GetTilesQueenCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
TileList GetTilesRookCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
TileList GetTilesBishopCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
TileList GetTilesKnightCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
// Step, double step, the two captures, en passant.
TileList GetTilesPawnCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);

} // namespace zodi
