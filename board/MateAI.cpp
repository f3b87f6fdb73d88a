/*
 * Answers move and mate questions about a board by loading it into a CompactPosition, searching
 * there and turning the moves found into Movement values. The searches leave the caller's board as
 * it is; only Play moves on the board it is handed. GetAttackMove joins the two forms: it finds
 * the mate on the compact one, plays it on a full copy and returns that copy's history.
 */
#include "board/MateAI.h"

#include "board/CompactPosition.h"

namespace zodi {

namespace {

std::vector<Movement> Movements(const MoveList& moves) {
    std::vector<Movement> out;
    out.reserve(moves.size());
    for (const CompactMove& move : moves)
        out.push_back(move.ToMovement());
    return out;
}

} // namespace

std::unique_ptr<BoardVM> MateAI::CopyBoard(const BoardVM& board) {
    auto copy = std::make_unique<BoardVM>(BoardVM::Detached{});
    // The side to move, the pieces, the en passant marks and the history are each carried over by
    // hand, so further state that matters to play needs its own line here.
    copy->ActivePlayer = board.ActivePlayer;
    for (int i = 0; i < 64; ++i) {
        const TileVM& from = board._tiles[i];
        TileVM& to = copy->_tiles[i];
        if (from.Piece)
            to.Piece = from.Piece->Copy();
        to.EnPassant = from.EnPassant;
    }
    copy->History = board.History;
    return copy;
}

std::vector<Movement> MateAI::GetAvailableMovements(BoardVM& board) {
    MoveList moves;
    CompactPosition(board).LegalMoves(moves);
    return Movements(moves);
}

void MateAI::GetAvailableMovements(BoardVM& board, std::vector<Movement>& out) {
    MoveList moves;
    CompactPosition(board).LegalMoves(moves);
    out.clear();
    for (const CompactMove& move : moves)
        out.push_back(move.ToMovement());
}

long long MateAI::CountAvailableMovements(BoardVM& board) { return CompactPosition(board).CountLegalMoves(); }

HistoryEntry MateAI::Play(BoardVM& board, const Movement& movement) {
    return board.MovePiece(movement.Source, movement.Destination, movement.Promotion);
}

bool MateAI::HasMateInOne(BoardVM& board) { return CompactPosition(board).HasMateInOne(); }

std::optional<HistoryList> MateAI::GetAttackMove(BoardVM& board, HistoryList& /*solution*/, int /*depth*/) {
    const std::optional<CompactMove> mate = CompactPosition(board).FirstMate();
    if (!mate)
        return std::nullopt;
    // Only the mate found is written down, on a copy.
    auto copy = CopyBoard(board);
    Play(*copy, mate->ToMovement());
    return std::move(copy->History);
}

std::optional<Movement> MateAI::GetDefenceMove(BoardVM& board) {
    const CompactPosition position(board);
    MoveList candidates;
    position.LegalMoves(candidates);
    if (candidates.empty())
        return std::nullopt;
    // A forced move needs no search: either outcome below would return it.
    if (candidates.size() == 1)
        return candidates.front().ToMovement();
    // Each candidate on a fresh copy of the position.
    for (const CompactMove& candidate : candidates) {
        CompactPosition copy = position;
        CompactPosition::Undo played;
        copy.Play(candidate, played);
        // Play has handed the move over, so this asks whether the opponent can mate at once.
        if (!copy.HasMateInOne())
            return candidate.ToMovement();
    }
    // Every candidate allows a mate, so the first in generation order stands.
    return candidates.front().ToMovement();
}

} // namespace zodi
