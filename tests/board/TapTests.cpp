#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"

namespace zodi {
namespace {

using test::Load;
using test::PieceOn;
using test::Snapshot;
using test::SquaresWhere;
using test::TileOf;

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kWhitePieces = "A1 B1 C1 D1 E1 F1 G1 H1 A2 B2 C2 D2 E2 F2 G2 H2";
constexpr const char* kBlackPieces = "A7 B7 C7 D7 E7 F7 G7 H7 A8 B8 C8 D8 E8 F8 G8 H8";

// A board set up the way a puzzle does it, with its callbacks recorded.
class TapFixture : public testing::Test {
protected:
    void SetUpBoard(const std::string& fen) {
        Load(board, fen);
        board.MakePlayerTilesSelectable(board.ActivePlayer);
        board.OnMovement = [this](const HistoryEntry& entry) { moves.push_back(entry->PgnCommand); };
        board.PromotionChooserVisible = [this](bool visible) { chooser.push_back(visible); };
        for (TileVM& tile : board.Tiles())
            tile.UpdateRender = [this] { ++redraws; };
    }
    // What the view does: a tap reaches the board only on a selectable square.
    void Tap(const char* square) {
        TileVM& tile = TileOf(board, square);
        ASSERT_TRUE(tile.CanBeSelected) << square << " is not selectable";
        board.ResolveNormalGameTileTap(tile);
    }
    std::string Selectable() {
        return SquaresWhere(board, [](const TileVM& t) { return t.CanBeSelected; });
    }
    std::string Targets() {
        return SquaresWhere(board, [](const TileVM& t) { return t.CanMoveTo; });
    }
    std::string Selected() {
        return SquaresWhere(board, [](const TileVM& t) { return t.IsSelected; });
    }
    std::string Threatened() {
        return SquaresWhere(board, [](const TileVM& t) { return t.IsUnderAttack; });
    }
    std::string Hilighted() {
        return SquaresWhere(board, [](const TileVM& t) { return t.IsHilighted; });
    }

    BoardVM board;
    std::vector<std::string> moves;
    std::vector<bool> chooser;
    int redraws = 0;
};

TEST_F(TapFixture, SelectDeselectAndMove) {
    SetUpBoard(kStart);
    EXPECT_EQ(Selectable(), kWhitePieces);

    Tap("b1");
    EXPECT_EQ(Selected(), "B1");
    EXPECT_EQ(Targets(), "A3 C3");
    EXPECT_EQ(Selectable(), "A1 B1 C1 D1 E1 F1 G1 H1 A2 B2 C2 D2 E2 F2 G2 H2 A3 C3");
    EXPECT_EQ(Threatened(), "");
    EXPECT_EQ(redraws, 64);

    Tap("b1");
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Targets(), "");
    EXPECT_EQ(Selectable(), kWhitePieces);

    Tap("b1");
    Tap("g1"); // another own piece moves the selection
    EXPECT_EQ(Selected(), "G1");
    EXPECT_EQ(Targets(), "F3 H3");

    Tap("h3");
    EXPECT_EQ(PieceOn(board, "h3"), "NW");
    EXPECT_EQ(PieceOn(board, "g1"), "");
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::Black);
    EXPECT_EQ(Selectable(), kBlackPieces);
    EXPECT_EQ(Selected() + Targets(), "");
    EXPECT_EQ(moves, std::vector<std::string>{"Nh3"});
    EXPECT_EQ(board.History.size(), 1u);
}

TEST_F(TapFixture, CaptureTargetsAreShownThreatened) {
    SetUpBoard("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
    Tap("e4");
    EXPECT_EQ(Targets(), "D5 E5");
    EXPECT_EQ(Threatened(), "D5");
}

// The targets of a selection are the moves that can be played: none that leaves the own king
// attacked, whether the piece is pinned or its king is in check.
TEST_F(TapFixture, TargetsAreTheMovesThatCanBePlayed) {
    struct Case {
        const char* fen;
        const char* square;
        const char* targets;
    };
    const Case cases[] = {
        {"4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1", "e2", ""},                 // pinned knight
        {"4r1k1/8/8/8/8/8/4R3/4K3 w - - 0 1", "e2", "E3 E4 E5 E6 E7 E8"}, // pinned rook along the pin
        {"4r1k1/8/8/8/8/8/4R3/4K3 w - - 0 1", "e1", "D1 F1 D2 F2"},
        // After 1. Qe8 Qg2+ the king on c6 is in check along the long diagonal.
        {"4Q3/8/2K5/8/2bk4/2Np4/1B4q1/8 w - - 0 1", "c6", "B6 D6 C7 D7"},
        {"4Q3/8/2K5/8/2bk4/2Np4/1B4q1/8 w - - 0 1", "c3", "E4 D5"},       // only the blocks
        {"4Q3/8/2K5/8/2bk4/2Np4/1B4q1/8 w - - 0 1", "e8", "E4"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "D6 E6"},            // en passant still offered
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1", "C1 D1 F1 G1 D2 E2 F2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.square);
        SetUpBoard(c.fen);
        Tap(c.square);
        EXPECT_EQ(Targets(), c.targets);
        std::string square = c.square;
        square[0] = static_cast<char>(square[0] - 'a' + 'A');
        EXPECT_EQ(Selected(), square);
    }
}

// A move refused by the move logic (a target flagged by hand) changes nothing and keeps the selection.
TEST_F(TapFixture, RefusedMoveKeepsPositionHistoryAndSelection) {
    SetUpBoard("4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1");
    const std::string before = Snapshot(board);
    Tap("e2");
    TileVM& d4 = TileOf(board, "d4");
    d4.CanMoveTo = d4.CanBeSelected = true;
    redraws = 0;
    Tap("d4");
    EXPECT_EQ(Snapshot(board), before);
    EXPECT_TRUE(board.History.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::White);
    EXPECT_EQ(Selected(), "E2");
    EXPECT_EQ(Targets(), "D4");
    EXPECT_GE(redraws, 64); // the refused move has been redrawn
}

TEST_F(TapFixture, TapOnATargetWithoutSelectionDoesNothing) {
    SetUpBoard(kStart);
    TileVM& e3 = TileOf(board, "e3");
    e3.CanMoveTo = e3.CanBeSelected = true;
    board.ResolveNormalGameTileTap(e3);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(board.History.empty());
    EXPECT_EQ(PieceOn(board, "e2"), "PW");
}

TEST_F(TapFixture, PromotionWaitsForTheChoiceThenMoves) {
    SetUpBoard("k7/4P3/8/8/8/8/8/4K3 w - - 0 1");
    Tap("e7");
    Tap("e8");
    EXPECT_EQ(chooser, std::vector<bool>{true});
    EXPECT_TRUE(board.PromotionIsBlack == false);
    EXPECT_EQ(Hilighted(), "E8");
    EXPECT_EQ(Selectable(), "");
    EXPECT_TRUE(board.History.empty());
    EXPECT_EQ(TileOf(board, "e7").Piece->PromotingTo, test::Sq("e8"));
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::White);

    board.PromoteToCommand(PgnChessPiece::Knight);
    EXPECT_EQ(PieceOn(board, "e8"), "NW");
    EXPECT_EQ(PieceOn(board, "e7"), "");
    EXPECT_EQ(moves, std::vector<std::string>{"e8=N"});
    EXPECT_EQ(chooser, (std::vector<bool>{true, false}));
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::Black);
    EXPECT_EQ(Selectable(), "A8");
    EXPECT_EQ(Hilighted(), "");
}

TEST_F(TapFixture, BlackPromotionRecordsTheColour) {
    SetUpBoard("k7/8/8/8/8/8/3p4/7K b - - 0 1");
    Tap("d2");
    Tap("d1");
    EXPECT_TRUE(board.PromotionIsBlack);
    board.PromoteToCommand(PgnChessPiece::Queen);
    EXPECT_EQ(moves, std::vector<std::string>{"d1=Q+"});
    EXPECT_EQ(PieceOn(board, "d1"), "QB");
}

// A choice that would leave the own king attacked returns to the choice of a move.
TEST_F(TapFixture, RefusedPromotionReturnsToTheSelection) {
    SetUpBoard("k7/r3P2K/8/8/8/8/8/8 w - - 0 1");
    const std::string before = Snapshot(board);
    Tap("e7");
    // The selection does not offer the pinned pawn's step: flag it by hand.
    TileVM& e8 = TileOf(board, "e8");
    e8.CanMoveTo = e8.CanBeSelected = true;
    Tap("e8");
    board.PromoteToCommand(PgnChessPiece::Queen);
    EXPECT_EQ(Snapshot(board), before);
    EXPECT_TRUE(board.History.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(chooser.back(), false);
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::White);
    EXPECT_EQ(Selectable(), "E7 H7");
    EXPECT_EQ(Hilighted() + Selected() + Targets(), "");
    EXPECT_FALSE(TileOf(board, "e7").Piece->PromotingTo);
    // Nothing is pending any more: another choice does nothing.
    board.PromoteToCommand(PgnChessPiece::Queen);
    EXPECT_TRUE(board.History.empty());

    Tap("h7");
    Tap("g6");
    EXPECT_EQ(moves, std::vector<std::string>{"Kg6"});
}

// A promotion abandoned by an undo must not be played later instead of another pawn's.
TEST_F(TapFixture, AbandonedPromotionIsNotPlayedLater) {
    SetUpBoard("7k/P6P/8/8/8/8/8/K7 w - - 0 1");
    Tap("a1");
    Tap("b1");
    Tap("h8");
    Tap("g7");
    Tap("a7");
    Tap("a8");
    EXPECT_EQ(TileOf(board, "a7").Piece->PromotingTo, test::Sq("a8"));
    BoardVM::UndoCommand(board); // takes back Kg7; the chooser closes
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::Black);
    Tap("h8");
    Tap("g7");
    Tap("h7");
    Tap("h8");
    board.PromoteToCommand(PgnChessPiece::Queen);
    EXPECT_EQ(moves.back(), "h8=Q+");
    EXPECT_EQ(PieceOn(board, "h8"), "QW");
    EXPECT_EQ(PieceOn(board, "a7"), "PW");
}

TEST(BoardSetUpTest, NonePlayerMakesWhiteSelectable) {
    BoardVM board;
    Load(board, kStart);
    board.MakePlayerTilesSelectable(PgnPlayer::None);
    EXPECT_EQ(SquaresWhere(board, [](const TileVM& t) { return t.CanBeSelected; }), kWhitePieces);
    board.MakePlayerTilesSelectable(PgnPlayer::Black);
    EXPECT_EQ(SquaresWhere(board, [](const TileVM& t) { return t.CanBeSelected; }), kBlackPieces);
}

TEST(BoardSetUpTest, EnPassantSquareOfThePositionIsFlaggedAndForgottenOnReset) {
    BoardVM board;
    PgnFenModel fen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    fen.AnalyzePieces();
    board.SetPieces(fen);
    EXPECT_EQ(SquaresWhere(board, [](const TileVM& t) { return t.EnPassant; }), "E3");
    EXPECT_EQ(board.InitialEnPassant(), test::Sq("e3"));
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::None); // SetPieces leaves the side to move alone

    board.ActivePlayer = PgnPlayer::Black;
    ASSERT_TRUE(board.MovePiece(test::Sq("d7"), test::Sq("d5"), std::nullopt));
    EXPECT_EQ(SquaresWhere(board, [](const TileVM& t) { return t.EnPassant; }), "D6");

    int hidden = 0;
    board.PromotionChooserVisible = [&](bool visible) { hidden += !visible; };
    board.Reset();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Snapshot(board), "");
    EXPECT_FALSE(board.InitialEnPassant());
    EXPECT_TRUE(board.History.empty());
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::None);
    PgnFenModel plain(kStart);
    plain.AnalyzePieces();
    board.SetPieces(plain);
    EXPECT_EQ(SquaresWhere(board, [](const TileVM& t) { return t.EnPassant; }), "");
}

// Loading the same position object again gives the position as it was, whatever was played on it.
TEST(BoardSetUpTest, PlacesFreshPiecesOfThePosition) {
    PgnFenModel fen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    fen.AnalyzePieces();
    BoardVM board;
    board.SetPieces(fen);
    board.ActivePlayer = PgnPlayer::White;
    ASSERT_TRUE(board.MovePiece(test::Sq("e1"), test::Sq("g1"), std::nullopt));
    board.Reset();
    board.SetPieces(fen);
    EXPECT_FALSE(TileOf(board, "e1").Piece->MovedOnce);
    const auto entry = board.MovePiece(test::Sq("e1"), test::Sq("g1"), std::nullopt);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->PgnCommand, "O-O");
}

} // namespace
} // namespace zodi
