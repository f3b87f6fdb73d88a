// The search's shortcuts against the board's own rules: moves played and taken back on one board
// (PlayScratch, TakeBack), legality without simulation (MoveTest), check without playing (CheckTest)
// and notation without a history entry, compared with MovePiece on a copy, move by move, over every
// position a few moves deep from a table of positions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "board/BoardVMExtensions.h"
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

void Compare(BoardVM& board, int depth, const std::string& where) {
    CompareLegality(board, where);
    const std::string before = Snapshot(board);
    const std::size_t history = board.History.size();
    const BoardVM::CheckTest checks(board, board.ActivePlayer == PgnPlayer::Black);
    for (const Movement& move : MateAI::GetAvailableMovements(board)) {
        const std::string at = where + " " + Text(move);
        auto reference = MateAI::CopyBoard(board);
        const HistoryEntry entry = MateAI::Play(*reference, move);
        ASSERT_TRUE(entry) << at;
        const std::string& command = entry->PgnCommand;
        EXPECT_EQ(board.Notation(move), command) << at;
        if (!checks.MayCheck(move)) {
            EXPECT_EQ(command.find_first_of("+#"), std::string::npos) << at;
        }

        BoardVM::ScratchMove played;
        ASSERT_TRUE(board.PlayScratch(move, played)) << at;
        EXPECT_EQ(Snapshot(board), Snapshot(*reference)) << at;
        EXPECT_EQ(board.GivesMate(played), command.back() == '#') << at;
        if (depth > 1) {
            board.SwitchActivePlayer();
            Compare(board, depth - 1, at);
            board.SwitchActivePlayer();
        }
        board.TakeBack(played);
        ASSERT_EQ(Snapshot(board), before) << at;
        ASSERT_EQ(board.History.size(), history) << at;
    }
}

class SearchShortcuts : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchShortcuts, AgreeWithTheBoardsOwnRules) {
    BoardVM board;
    LoadWithAnyFlag(board, GetParam().Fen);
    Compare(board, GetParam().Depth, GetParam().Fen);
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
