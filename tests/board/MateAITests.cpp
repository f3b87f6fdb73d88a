/*
 * Checks the mate search and the scratch boards it needs: copying a board, listing legal moves,
 * finding a mate and choosing a defence. Snapshots, history sizes and callback counters show that
 * the caller's board stays as it was. The order of the legal moves matters beyond the listing
 * test, because the defence takes the earliest move that saves.
 */
#include "board/MateAI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"

namespace zodi {
namespace {

using test::Load;
using test::Snapshot;
using test::Sq;

// Writes a move as source, destination and promotion letter, "a2a1B", with the list order kept.
std::string MovesText(const std::vector<Movement>& moves) {
    std::string text;
    for (const Movement& m : moves) {
        text += (text.empty() ? "" : " ") + m.Source.ToSan() + m.Destination.ToSan();
        if (m.Promotion)
            text += Letter(*m.Promotion);
    }
    return text;
}

TEST(MateAITest, CopyBoardIsAnIndependentScratchBoard) {
    BoardVM board;
    Load(board, "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
    // Gives the copy something to carry over: one history entry and the en-passant flag on D6.
    ASSERT_TRUE(board.MovePiece(Sq("d7"), Sq("d5"), std::nullopt));
    board.SwitchActivePlayer();
    int calls = 0;
    // The listeners only count, so a single move on the copy that reached them would leave the
    // final count above 0.
    board.OnMovement = [&](const HistoryEntry&) { ++calls; };
    board.TileTapped = [&](TileVM&) { ++calls; };
    board.PromotionChooserVisible = [&](bool) { ++calls; };
    for (TileVM& tile : board.Tiles()) {
        tile.UpdateRender = [&] { ++calls; };
        tile.CanBeSelected = tile.Marked = true;
    }
    const std::string before = Snapshot(board);

    const auto copy = MateAI::CopyBoard(board);
    EXPECT_EQ(Snapshot(*copy), before);
    EXPECT_EQ(copy->ActivePlayer, PgnPlayer::White);
    ASSERT_EQ(copy->History.size(), 1u);
    EXPECT_EQ(copy->History.front(), board.History.front()); // shared entries
    // D6 was flagged by the played move and not by the loaded position, so there is no initial
    // square.
    EXPECT_FALSE(copy->InitialEnPassant());
    for (const TileVM& tile : copy->Tiles())
        EXPECT_FALSE(tile.CanBeSelected || tile.Marked || tile.Tapped || tile.UpdateRender);

    // The capture needs the copied flag on D6, and the second one needs the undo to restore it.
    // Both ways of giving a move, notation and squares, are used.
    ASSERT_TRUE(copy->MovePiece(PgnMoveModel("2. exd6")));
    copy->UndoLastMove();
    ASSERT_TRUE(copy->MovePiece(Sq("e5"), Sq("d6"), std::nullopt));
    EXPECT_EQ(copy->History.size(), 2u);
    EXPECT_EQ(Snapshot(board), before);
    EXPECT_EQ(board.History.size(), 1u);
    EXPECT_EQ(calls, 0);
    // The capture cleared the flag on the copy alone.
    EXPECT_TRUE(board.At(Sq("d6")).EnPassant);
}

TEST(MateAITest, LegalMovesInBoardOrderWithPromotionsAsBishopQueenKnightRook) {
    BoardVM board;
    Load(board, "4k3/8/8/8/8/8/p7/1N5K b - - 0 1");
    // A2 comes before E8 in board order, and each promotion piece counts as a move of its own.
    EXPECT_EQ(MovesText(MateAI::GetAvailableMovements(board)),
              "a2a1B a2a1Q a2a1N a2a1R a2b1B a2b1Q a2b1N a2b1R e8d7 e8e7 e8f7 e8d8 e8f8");
    // Moves into check are not offered.
    Load(board, "4k3/8/8/8/8/8/3R4/7K b - - 0 1");
    // The rook on D2 holds the D file, so D7 and D8 drop out.
    EXPECT_EQ(MovesText(MateAI::GetAvailableMovements(board)), "e8e7 e8f7 e8f8");
}

TEST(MateAITest, AttackMoveReturnsTheHistoryEndingInTheMate) {
    BoardVM board;
    Load(board, "7k/8/6K1/8/8/8/8/1Q6 w - - 0 1");
    // Puts a move into the history first, since the result must start with the game so far: Qh1
    // and then Qh7#, two entries.
    ASSERT_TRUE(board.MovePiece(Sq("b1"), Sq("h1"), std::nullopt));
    HistoryList solution;
    const auto mate = MateAI::GetAttackMove(board, solution, 1);
    ASSERT_TRUE(mate);
    ASSERT_EQ(mate->size(), 2u);
    EXPECT_EQ(mate->front(), board.History.front());
    EXPECT_EQ(mate->back()->PgnCommand, "Qh7#");
    // The caller's list and board history are not used as working space.
    EXPECT_TRUE(solution.empty());
    EXPECT_EQ(board.History.size(), 1u);

    Load(board, "7k/8/8/8/8/8/8/1Q4K1 w - - 0 1");
    EXPECT_FALSE(MateAI::GetAttackMove(board, solution, 1));
}

TEST(MateAITest, DefenceLeavesTheBoardAlone) {
    BoardVM board;
    Load(board, "7k/7B/1n4K1/8/8/8/8/1R6 b - - 0 1");
    const std::string before = Snapshot(board);
    int calls = 0;
    board.OnMovement = [&](const HistoryEntry&) { ++calls; };
    for (TileVM& tile : board.Tiles())
        tile.UpdateRender = [&] { ++calls; };
    const auto defence = MateAI::GetDefenceMove(board);
    ASSERT_TRUE(defence);
    // Once the knight leaves B6 the file is open for Rb8, which mates after Na4, Nc4 or Nd5; from
    // D7 the knight can take the rook on B8.
    EXPECT_EQ(*defence, (Movement{Sq("b6"), Sq("d7"), std::nullopt}));
    EXPECT_EQ(Snapshot(board), before);
    EXPECT_TRUE(board.History.empty());
    EXPECT_EQ(calls, 0);
}

// The first promotion offered, the bishop, is taken when it saves; so is any first saving move.
TEST(MateAITest, DefencePrefersTheEarliestSavingMove) {
    BoardVM board;
    Load(board, "k7/8/8/8/8/8/p7/7K b - - 0 1");
    EXPECT_EQ(MateAI::GetDefenceMove(board), (Movement{Sq("a2"), Sq("a1"), PgnChessPiece::Bishop}));
    // The bishop and the knight allow Qg7#; the queen and the rook check the king: the queen comes first.
    Load(board, "7k/5Q2/6K1/8/8/8/6p1/8 b - - 0 1");
    EXPECT_EQ(MateAI::GetDefenceMove(board), (Movement{Sq("g2"), Sq("g1"), PgnChessPiece::Queen}));
}

} // namespace
} // namespace zodi
