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
    const std::vector<Movement> moves = MateAI::GetAvailableMovements(board);
    if (depth == 1)
        return static_cast<long long>(moves.size());
    long long nodes = 0;
    for (const Movement& move : moves) {
        if (!MateAI::Play(board, move))
            continue;
        board.SwitchActivePlayer();
        nodes += Perft(board, depth - 1);
        board.UndoLastMove();
        board.SwitchActivePlayer();
    }
    return nodes;
}

} // namespace zodi
