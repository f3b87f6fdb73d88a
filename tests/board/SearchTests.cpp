// The compact position the searches play on against the board's own rules: the same legal moves in
// the same order, the same notation, the same position after each move and back again after it is
// taken back, the same mates, over every position a few moves deep from a table of positions. And
// the board's own shortcut (MoveTest) against its full test (MoveCanBeDone).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "board/BoardVMExtensions.h"
#include "board/CompactPosition.h"
#include "board/MateAI.h"

namespace zodi {
namespace {

using test::Load;
using test::LoadWithAnyFlag;
using test::Snapshot;
using test::Sq;

struct SearchCase {
    const char* Fen;
    int Depth;
};

std::ostream& operator<<(std::ostream& os, const SearchCase& c) { return os << c.Fen << " depth " << c.Depth; }

std::string Text(const Movement& m) {
    return m.Source.ToSan() + m.Destination.ToSan() + (m.Promotion ? std::string(1, Letter(*m.Promotion)) : "");
}

// Every pseudo-legal move of the side to move, checked against MoveCanBeDone.
void CompareLegality(BoardVM& board, const std::string& where) {
    const bool black = board.ActivePlayer == PgnPlayer::Black;
    BoardVM::MoveTest test(board, black);
    for (TileVM& tile : board.Tiles()) {
        if (!tile.Piece || tile.Piece->IsBlack != black)
            continue;
        for (TileVM* target : BoardVMExtensions::GetTilesPieceCanMove(board, *tile.Piece, tile.Coordinates))
            ASSERT_EQ(test.CanBeDone(tile, *target), board.MoveCanBeDone(tile, *target))
                << where << " " << tile.Coordinates.ToSan() << target->Coordinates.ToSan();
    }
}

// The legal moves by the movement rules and MoveCanBeDone, tile by tile; a promotion four times.
std::vector<std::string> BoardMoves(BoardVM& board) {
    const bool black = board.ActivePlayer == PgnPlayer::Black;
    std::vector<std::string> moves;
    for (TileVM& tile : board.Tiles()) {
        if (!tile.Piece || tile.Piece->IsBlack != black)
            continue;
        for (TileVM* target : BoardVMExtensions::GetTilesPieceCanMove(board, *tile.Piece, tile.Coordinates)) {
            if (!board.MoveCanBeDone(tile, *target))
                continue;
            const int row = target->Coordinates.Row;
            if (tile.Piece->Piece == PgnChessPiece::Pawn && (row == 1 || row == 8)) {
                for (const PgnChessPiece kind :
                     {PgnChessPiece::Bishop, PgnChessPiece::Queen, PgnChessPiece::Knight, PgnChessPiece::Rook})
                    moves.push_back(Text({tile.Coordinates, target->Coordinates, kind}));
            } else {
                moves.push_back(Text({tile.Coordinates, target->Coordinates, std::nullopt}));
            }
        }
    }
    return moves;
}

// The compact position written as the board's Snapshot writes a board.
std::string Snapshot(const CompactPosition& position) {
    BoardVM board(BoardVM::Detached{});
    for (int s = 0; s < 64; ++s) {
        const std::uint8_t piece = position.At(s);
        if (piece) {
            const Movement asPromotion = CompactMove{0, 0, compact::KindOf(piece)}.ToMovement();
            PgnChessPieceModel model(*asPromotion.Promotion, compact::IsBlack(piece));
            model.MovedOnce = (piece & compact::kMoved) != 0;
            board.Tiles()[s].Piece = model;
        }
        board.Tiles()[s].EnPassant = s == position.EnPassant();
    }
    return Snapshot(board);
}

void Compare(BoardVM& board, CompactPosition& position, int depth, const std::string& where) {
    CompareLegality(board, where);
    ASSERT_EQ(Snapshot(position), Snapshot(board)) << where;
    ASSERT_EQ(position.BlackToMove(), board.ActivePlayer == PgnPlayer::Black) << where;
    MoveList list;
    position.LegalMoves(list);
    std::vector<std::string> compact;
    for (const CompactMove& move : list)
        compact.push_back(Text(move.ToMovement()));
    ASSERT_EQ(compact, BoardMoves(board)) << where;
    EXPECT_EQ(position.CountLegalMoves(), list.size()) << where;
    EXPECT_EQ(position.HasLegalMove(), !list.empty()) << where;

    std::optional<std::string> firstMate;
    for (const CompactMove& move : list) {
        const std::string at = where + " " + Text(move.ToMovement());
        auto reference = MateAI::CopyBoard(board);
        const HistoryEntry entry = MateAI::Play(*reference, move.ToMovement());
        ASSERT_TRUE(entry) << at;
        const std::string& command = entry->PgnCommand;
        EXPECT_EQ(position.Notation(move), command) << at;
        if (!firstMate && command.back() == '#')
            firstMate = Text(move.ToMovement());

        CompactPosition::Undo undo;
        position.Play(move, undo);
        reference->SwitchActivePlayer();
        EXPECT_EQ(position.IsMate(), command.back() == '#') << at;
        if (depth > 1)
            Compare(*reference, position, depth - 1, at);
        else
            ASSERT_EQ(Snapshot(position), Snapshot(*reference)) << at;
        position.TakeBack(move, undo);
        ASSERT_EQ(Snapshot(position), Snapshot(board)) << at;
        ASSERT_EQ(position.BlackToMove(), board.ActivePlayer == PgnPlayer::Black) << at;
    }
    const std::optional<CompactMove> mate = position.FirstMate();
    EXPECT_EQ(mate ? std::optional(Text(mate->ToMovement())) : std::nullopt, firstMate) << where;
}

class SearchShortcuts : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchShortcuts, CompactPositionAgreesWithTheBoardsOwnRules) {
    BoardVM board;
    LoadWithAnyFlag(board, GetParam().Fen);
    CompactPosition position(board);
    Compare(board, position, GetParam().Depth, GetParam().Fen);
}

INSTANTIATE_TEST_SUITE_P(Positions, SearchShortcuts,
                         testing::Values(
                             // Castling both ways, pins, promotions and en passant soon after.
                             SearchCase{"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3},
                             SearchCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3},
                             SearchCase{"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3},
                             SearchCase{"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3},
                             // En passant that would uncover the king along the row.
                             SearchCase{"8/8/8/K2pP2q/8/8/8/7k w - d6 0 1", 3},
                             // Double check, and a check that only a block or a capture meets.
                             SearchCase{"4k3/8/8/8/8/5n2/8/r3K3 w - - 0 1", 3},
                             SearchCase{"4k3/8/8/8/1b6/8/3N4/R3K2R w KQ - 0 1", 3},
                             // A flag no double step explains.
                             SearchCase{"4k3/8/3p4/4P3/8/8/8/4K3 w - d6 0 1", 3},
                             // Promotions that check and mate, with captures on the last row.
                             SearchCase{"1r2k3/P1P5/8/8/8/8/5p1p/4K1R1 w - - 0 1", 3},
                             SearchCase{"6k1/5ppp/8/8/8/8/8/R3K3 w Q - 0 1", 3}));

TEST(SearchTest, DefenceSearchLeavesTheBoardAsItWas) {
    BoardVM board;
    Load(board, "3N1K2/B7/4P3/1Nrpk1P1/1Qn1P3/6P1/2P2P2/8 w - - 0 1");
    ASSERT_TRUE(board.MovePiece(Sq("b4"), Sq("d4"), std::nullopt));
    board.SwitchActivePlayer();
    const std::string before = Snapshot(board);
    const HistoryList history = board.History;
    for (const PgnPlayer side : {PgnPlayer::Black, PgnPlayer::None}) {
        board.ActivePlayer = side;
        (void)MateAI::GetDefenceMove(board);
        (void)MateAI::HasMateInOne(board);
        EXPECT_EQ(Snapshot(board), before);
        EXPECT_EQ(board.History, history);
        EXPECT_EQ(board.ActivePlayer, side);
    }
}

} // namespace
} // namespace zodi
