#include "board/MateAI.h"

#include "board/BoardVMExtensions.h"

namespace zodi {

namespace {

// A pawn reaching the last row becomes, in this order, one of these.
constexpr PgnChessPiece kPromotions[] = {PgnChessPiece::Bishop, PgnChessPiece::Queen, PgnChessPiece::Knight,
                                         PgnChessPiece::Rook};

// Calls visit with each legal move of that colour that wanted() does not pass over, in the order of
// GetAvailableMovements, and the side's move test, until it returns true; whether one did. The moves
// passed over are not tested for legality. visit may play moves if it takes them back.
template <typename Wanted, typename Visit>
bool ForEachLegalMove(BoardVM& board, bool black, Wanted&& wanted, Visit&& visit) {
    std::optional<BoardVM::MoveTest> test; // made at the first move wanted
    for (TileVM& tile : board.Tiles()) {
        if (!tile.Piece || tile.Piece->IsBlack != black)
            continue;
        const bool pawn = tile.Piece->Piece == PgnChessPiece::Pawn;
        for (TileVM* target : BoardVMExtensions::GetTilesPieceCanMove(board, *tile.Piece, tile.Coordinates)) {
            std::optional<bool> legal; // tested once for the four promotions
            const auto each = [&](std::optional<PgnChessPiece> promotion) {
                const Movement movement{tile.Coordinates, target->Coordinates, promotion};
                if (!wanted(movement))
                    return false;
                if (!test)
                    test.emplace(board, black);
                if (!legal)
                    legal = test->CanBeDone(tile, *target);
                return *legal && visit(movement, *test);
            };
            const int row = target->Coordinates.Row;
            if (pawn && (row == 1 || row == 8)) {
                for (const PgnChessPiece promotion : kPromotions)
                    if (each(promotion))
                        return true;
            } else if (each(std::nullopt)) {
                return true;
            }
        }
    }
    return false;
}

template <typename Visit> bool ForEachLegalMove(BoardVM& board, bool black, Visit&& visit) {
    return ForEachLegalMove(
        board, black, [](const Movement&) { return true; }, visit);
}

bool BlackToMove(const BoardVM& board) { return board.ActivePlayer == PgnPlayer::Black; }

// The first mating move of the side to move, searched on the board itself.
std::optional<Movement> FirstMate(BoardVM& board) {
    std::optional<Movement> mate;
    const BoardVM::CheckTest checks(board, BlackToMove(board));
    // A mate is a check.
    const auto mayCheck = [&](const Movement& movement) { return checks.MayCheck(movement); };
    ForEachLegalMove(board, BlackToMove(board), mayCheck, [&](const Movement& movement, const BoardVM::MoveTest& test) {
        BoardVM::ScratchMove played;
        if (!board.PlayScratch(movement, played, &test))
            return false;
        if (board.GivesMate(played))
            mate = movement;
        board.TakeBack(played);
        return mate.has_value();
    });
    return mate;
}

} // namespace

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
    std::vector<Movement> movements;
    GetAvailableMovements(board, movements);
    return movements;
}

void MateAI::GetAvailableMovements(BoardVM& board, std::vector<Movement>& out) {
    out.clear();
    out.reserve(48);
    ForEachLegalMove(board, BlackToMove(board), [&](const Movement& movement, const BoardVM::MoveTest&) {
        out.push_back(movement);
        return false;
    });
}

long long MateAI::CountAvailableMovements(BoardVM& board) {
    long long count = 0;
    ForEachLegalMove(board, BlackToMove(board), [&](const Movement&, const BoardVM::MoveTest&) {
        ++count;
        return false;
    });
    return count;
}

HistoryEntry MateAI::Play(BoardVM& board, const Movement& movement) {
    return board.MovePiece(movement.Source, movement.Destination, movement.Promotion);
}

bool MateAI::HasMateInOne(BoardVM& board) { return FirstMate(board).has_value(); }

std::optional<HistoryList> MateAI::GetAttackMove(BoardVM& board, HistoryList& /*solution*/, int /*depth*/) {
    const std::optional<Movement> mate = FirstMate(board);
    if (!mate)
        return std::nullopt;
    // Only the mate found is written down, on a copy.
    auto copy = CopyBoard(board);
    Play(*copy, *mate);
    return std::move(copy->History);
}

std::optional<Movement> MateAI::GetDefenceMove(BoardVM& board) {
    const std::vector<Movement> candidates = GetAvailableMovements(board);
    if (candidates.empty())
        return std::nullopt;
    if (candidates.size() == 1)
        return candidates.front();
    const PgnPlayer defender = board.ActivePlayer;
    for (const Movement& candidate : candidates) {
        BoardVM::ScratchMove played;
        if (!board.PlayScratch(candidate, played))
            continue;
        board.SwitchActivePlayer();
        const bool mated = HasMateInOne(board);
        board.ActivePlayer = defender;
        board.TakeBack(played);
        if (!mated)
            return candidate;
    }
    return candidates.front();
}

} // namespace zodi
