/*
 * Loads a FEN by placing it on a scratch board first, so a refused position leaves the real one
 * untouched, and counts move sequences on a compact copy.
 */
#include "board/Position.h"

#include "board/CompactPosition.h"
#include "core/Errors.h"

namespace zodi {

void LoadPosition(BoardVM& board, PgnFenModel& fen) {
    fen.AnalyzePieces();
    {
        // Refuse before the board is touched.
        BoardVM scratch(BoardVM::Detached{});
        scratch.SetPieces(fen);
    }
    const std::string& color = fen.ActiveColor();
    board.Reset();
    board.SetPieces(fen);
    // Any colour field other than "b" gives White the move.
    board.ActivePlayer = color == "b" ? PgnPlayer::Black : PgnPlayer::White;
}

void LoadPosition(BoardVM& board, const std::string& fenText) {
    PgnFenModel fen(fenText);
    LoadPosition(board, fen);
}

long long Perft(BoardVM& board, int depth) { return CompactPosition(board).Perft(depth); }

} // namespace zodi
