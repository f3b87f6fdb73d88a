#pragma once
// Loading a FEN position into a board for play.

#include <string>

#include "board/BoardVM.h"
#include "notation/PgnFenModel.h"

namespace zodi {

// Analyses the position, resets the board, places the pieces and gives the move to the side the
// FEN names. A malformed FEN or one that no game can reach (see BoardVM::SetPieces) is refused and
// leaves the board as it was.
void LoadPosition(BoardVM& board, PgnFenModel& fen);
void LoadPosition(BoardVM& board, const std::string& fenText);

// Legal move sequences of the given length, played and taken back with the board's own logic.
long long Perft(BoardVM& board, int depth);

} // namespace zodi
