/*
 * Sets up a board from a FEN and counts the legal move sequences from a position. LoadPosition
 * places the pieces on a detached board first, so a refusal comes before the real one is reset.
 * Perft recurses on a single board and restores it after each branch.
 */
#include "board/Position.h"

#include "board/MateAI.h"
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
    board.ActivePlayer = color == "b" ? PgnPlayer::Black : PgnPlayer::White;
}

void LoadPosition(BoardVM& board, const std::string& fenText) {
    PgnFenModel fen(fenText);
    LoadPosition(board, fen);
}

long long Perft(BoardVM& board, int depth) {
    if (depth <= 0)
        return 1;
    // The last ply is counted, not played: Perft(board, 2) plays each first move and adds up the
    // replies to it.
    if (depth == 1)
        return MateAI::CountAvailableMovements(board);
    long long nodes = 0;
    const PgnPlayer mover = board.ActivePlayer;
    for (const Movement& move : MateAI::GetAvailableMovements(board)) {
        BoardVM::ScratchMove played;
        if (!board.PlayScratch(move, played))
            continue;
        board.SwitchActivePlayer();
        nodes += Perft(board, depth - 1);
        board.ActivePlayer = mover;
        board.TakeBack(played);
    }
    return nodes;
}

} // namespace zodi
