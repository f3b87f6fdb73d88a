#include "board/MateAI.h"

#include "board/BoardVMExtensions.h"

namespace zodi {

std::unique_ptr<BoardVM> MateAI::CopyBoard(const BoardVM& board) {
    auto copy = std::make_unique<BoardVM>(BoardVM::Detached{});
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
    const bool black = board.ActivePlayer == PgnPlayer::Black;
    std::vector<Movement> movements;
    movements.reserve(48);
    for (TileVM& tile : board.Tiles()) {
        if (!tile.Piece || tile.Piece->IsBlack != black)
            continue;
        const bool pawn = tile.Piece->Piece == PgnChessPiece::Pawn;
        for (TileVM* target : BoardVMExtensions::GetTilesPieceCanMove(board, *tile.Piece, tile.Coordinates)) {
            if (!board.MoveCanBeDone(tile, *target))
                continue;
            const int row = target->Coordinates.Row;
            if (pawn && (row == 1 || row == 8)) {
                for (PgnChessPiece promotion :
                     {PgnChessPiece::Bishop, PgnChessPiece::Queen, PgnChessPiece::Knight, PgnChessPiece::Rook})
                    movements.push_back({tile.Coordinates, target->Coordinates, promotion});
            } else {
                movements.push_back({tile.Coordinates, target->Coordinates, std::nullopt});
            }
        }
    }
    return movements;
}

HistoryEntry MateAI::Play(BoardVM& board, const Movement& movement) {
    return board.MovePiece(movement.Source, movement.Destination, movement.Promotion);
}

std::optional<HistoryList> MateAI::GetAttackMove(BoardVM& board, HistoryList& /*solution*/, int /*depth*/) {
    for (const Movement& movement : GetAvailableMovements(board)) {
        auto copy = CopyBoard(board);
        HistoryEntry entry = Play(*copy, movement);
        if (entry && !entry->PgnCommand.empty() && entry->PgnCommand.back() == '#')
            return std::move(copy->History);
    }
    return std::nullopt;
}

std::optional<Movement> MateAI::GetDefenceMove(BoardVM& board) {
    const std::vector<Movement> candidates = GetAvailableMovements(board);
    if (candidates.empty())
        return std::nullopt;
    if (candidates.size() == 1)
        return candidates.front();
    for (const Movement& candidate : candidates) {
        auto copy = CopyBoard(board);
        if (!Play(*copy, candidate))
            continue;
        copy->SwitchActivePlayer();
        HistoryList solution;
        if (!GetAttackMove(*copy, solution, 1))
            return candidate;
    }
    return candidates.front();
}

} // namespace zodi
