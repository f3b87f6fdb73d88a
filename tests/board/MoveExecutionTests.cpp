/*
 * Checks that a move changes exactly what the rules say, that a refused move changes nothing, and
 * that undo restores the earlier position. The usual pattern is a snapshot, a move, an undo and a
 * second snapshot; this covers pieces, moved flags of kings and rooks, and en-passant flags. Moves
 * given by squares are played for either colour and leave the turn as it is, so the tests switch
 * sides by hand where the turn matters. History entries are inspected too, for their notation and
 * the tiles they record.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "BoardTestSupport.h"

namespace zodi {
namespace {

using test::Load;
using test::PieceOn;
using test::Snapshot;
using test::Sq;
using test::SquaresWhere;
using test::TileOf;

// Gives an empty entry when the move is refused, so the result can be tested like a bool.
HistoryEntry Play(BoardVM& board, const char* from, const char* to,
                  std::optional<PgnChessPiece> promotion = std::nullopt) {
    return board.MovePiece(Sq(from), Sq(to), promotion);
}

std::string Flagged(BoardVM& board) {
    return SquaresWhere(board, [](const TileVM& t) { return t.EnPassant; });
}

// Lists the tiles an entry recorded, in their stored order, with "ep" after a tile whose
// en-passant flag was set at the time.
std::string SnapshotSquares(const HistoryEntry& entry) {
    std::string text;
    for (const TileVM& tile : entry->Tiles)
        text += (text.empty() ? "" : " ") + tile.Coordinates.ToString() + (tile.EnPassant ? "ep" : "");
    return text;
}

TEST(MoveExecutionTest, CastlingMovesTheRookAndUndoRestoresBothUnmoved) {
    BoardVM board;
    Load(board, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    const std::string before = Snapshot(board);
    const HistoryEntry entry = Play(board, "e1", "g1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->PgnCommand, "O-O");
    EXPECT_TRUE(entry->WasCastling);
    EXPECT_FALSE(entry->IsBlack);
    // The king's source and destination come first, then the rook's.
    EXPECT_EQ(SnapshotSquares(entry), "E1 G1 H1 F1");
    EXPECT_EQ(entry->SourceTile, Sq("e1"));
    EXPECT_EQ(entry->DestinationTile, Sq("g1"));
    EXPECT_EQ(PieceOn(board, "g1"), "KW");
    EXPECT_EQ(PieceOn(board, "f1"), "RW");
    // Joining both texts lets one comparison show that both squares are empty.
    EXPECT_EQ(PieceOn(board, "h1") + PieceOn(board, "e1"), "");
    EXPECT_TRUE(TileOf(board, "g1").Piece->MovedOnce);

    board.UndoLastMove();
    // The snapshot marks a moved king or rook with '*', so equality already covers the moved
    // flags; the next two checks name the piece if one is wrong.
    EXPECT_EQ(Snapshot(board), before);
    EXPECT_FALSE(TileOf(board, "e1").Piece->MovedOnce);
    EXPECT_FALSE(TileOf(board, "h1").Piece->MovedOnce);
    EXPECT_TRUE(board.History.empty());

    // Castling again, to the other side, works only if the undo really left the king unmoved.
    const HistoryEntry queenSide = Play(board, "e1", "c1");
    ASSERT_TRUE(queenSide);
    EXPECT_EQ(queenSide->PgnCommand, "O-O-O");
    EXPECT_EQ(SnapshotSquares(queenSide), "E1 C1 A1 D1");
    EXPECT_EQ(PieceOn(board, "d1"), "RW");
}

// A king that the position does not give castling rights plays a plain step to C1 or G1.
TEST(MoveExecutionTest, DisplacedKingStepsWithoutCastling) {
    // In each row the king stands one step from a castling square, D1 next to C1 for example, with
    // a rook at home on A1, H1 or A8. Judging by the destination alone would take the step for
    // castling.
    for (const auto& [fen, from, to, san, rookSquare] :
         {std::tuple{"4k3/8/8/8/8/8/8/R2K4 w Q - 0 1", "d1", "c1", "Kc1", "a1"},
          std::tuple{"4k3/8/8/8/8/8/8/5K1R w K - 0 1", "f1", "g1", "Kg1", "h1"},
          std::tuple{"r4k2/8/8/8/8/8/8/4K3 b q - 0 1", "f8", "g8", "Kg8", "a8"}}) {
        BoardVM board;
        Load(board, fen);
        const HistoryEntry entry = Play(board, from, to);
        ASSERT_TRUE(entry) << fen;
        EXPECT_EQ(entry->PgnCommand, san);
        EXPECT_FALSE(entry->WasCastling);
        // Castling records four tiles, a plain step two.
        EXPECT_EQ(entry->Tiles.size(), 2u);
        EXPECT_EQ(PieceOn(board, rookSquare).substr(0, 1), "R") << fen;
    }
}

TEST(MoveExecutionTest, EnPassantCaptureRemovesThePawnAndUndoBringsItBack) {
    BoardVM board;
    Load(board, "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
    ASSERT_TRUE(Play(board, "d7", "d5"));
    EXPECT_EQ(Flagged(board), "D6");
    // The entry names the square passed over, D6, and not D5 where the pawn landed.
    EXPECT_EQ(board.History.back()->EnPassant, Sq("d6"));
    const std::string afterDoubleStep = Snapshot(board);

    const HistoryEntry capture = Play(board, "e5", "d6");
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->PgnCommand, "exd6");
    // The captured pawn stood on D5, beside the capturing pawn, and not on the destination.
    EXPECT_EQ(PieceOn(board, "d5"), "");
    EXPECT_EQ(PieceOn(board, "d6"), "PW");
    EXPECT_EQ(Flagged(board), "");
    // The en-passant square, the captured pawn, source, destination, then the flag to restore.
    EXPECT_EQ(SnapshotSquares(capture), "D6ep D5 E5 D6 D6ep");

    board.UndoLastMove();
    EXPECT_EQ(Snapshot(board), afterDoubleStep);
    // Pawn and flag must return together: without the flag the capture could not be played again.
    EXPECT_EQ(PieceOn(board, "d5"), "PB");
    EXPECT_EQ(Flagged(board), "D6");
}

// A position may flag a square that no double step explains: a pawn stepping straight onto it, or
// capturing a piece standing on it, takes nothing else.
TEST(MoveExecutionTest, OnlyADiagonalMoveOntoTheEmptyFlaggedSquareTakesEnPassant) {
    // In the second row the knight on E4 stands where a pawn taken en passant would be, yet e3 is
    // a straight step and must leave it alone. In the third, exd3 takes the knight on the flagged
    // D3 and must not also remove the white knight on D4. In the first, the pawn must still be on
    // E6 after its step.
    for (const auto& [fen, from, to, san, untouched, piece] :
         {std::tuple{"4k3/8/8/4P3/8/8/8/4K3 w - e6 0 1", "e5", "e6", "e6", "e6", "PW"},
          std::tuple{"4k3/8/8/8/4n3/8/4P3/4K3 w - e3 0 1", "e2", "e3", "e3", "e4", "NB"},
          std::tuple{"4k3/8/8/8/3N4/3n4/4P3/4K3 w - d3 0 1", "e2", "d3", "exd3", "d4", "NW"}}) {
        BoardVM board;
        test::LoadWithAnyFlag(board, fen);
        const std::string before = Snapshot(board);
        EXPECT_TRUE(board.MoveCanBeDone(TileOf(board, from), TileOf(board, to)));
        const HistoryEntry entry = Play(board, from, to);
        ASSERT_TRUE(entry) << fen;
        EXPECT_EQ(entry->PgnCommand, san);
        EXPECT_EQ(PieceOn(board, untouched), piece) << fen;
        EXPECT_EQ(PieceOn(board, to).substr(0, 1), "P");
        EXPECT_EQ(Flagged(board), "");
        // A flag that the position did not load (there is none such) is not brought back.
        board.UndoLastMove();
        // The snapshot writes a flag as "E6ep "; the pattern cuts that out of the earlier text
        // before the comparison.
        EXPECT_EQ(Snapshot(board), std::regex_replace(before, std::regex("[A-H][1-8]ep "), ""));
    }
}

TEST(MoveExecutionTest, DoubleStepFlagLivesOneMoveAndComesBackOnUndo) {
    BoardVM board;
    Load(board, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const HistoryEntry step = Play(board, "e2", "e4");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->PgnCommand, "e4");
    EXPECT_EQ(step->EnPassant, Sq("e3"));
    EXPECT_EQ(Flagged(board), "E3");
    ASSERT_TRUE(Play(board, "g8", "f6"));
    EXPECT_EQ(Flagged(board), "");
    // With the knight move undone, the double step is the last move again, so E3 is flagged once
    // more. Undoing that too leaves no flag, as the position was loaded without one.
    board.UndoLastMove();
    EXPECT_EQ(Flagged(board), "E3");
    board.UndoLastMove();
    EXPECT_EQ(Flagged(board), "");
}

TEST(MoveExecutionTest, UndoingEveryMoveRestoresTheInitialEnPassantSquare) {
    BoardVM board;
    // This flag comes from the FEN, so no history entry stands for it.
    Load(board, "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1");
    EXPECT_EQ(Flagged(board), "E3");
    ASSERT_TRUE(Play(board, "e8", "d7"));
    EXPECT_EQ(Flagged(board), "");
    ASSERT_TRUE(Play(board, "e1", "d2"));
    board.UndoLastMove();
    // One move is still on the board, so it is too early for the flag; it returns when the history
    // is empty.
    EXPECT_EQ(Flagged(board), "");
    board.UndoLastMove();
    EXPECT_EQ(Flagged(board), "E3");
    // The flag still allows the capture after the undo.
    const HistoryEntry capture = Play(board, "d4", "e3");
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->PgnCommand, "dxe3");
    EXPECT_EQ(PieceOn(board, "e4"), "");
}

TEST(MoveExecutionTest, PromotionPutsANewPieceOfTheMoversColour) {
    BoardVM board;
    Load(board, "4k3/8/8/8/8/8/1p6/R3K3 b - - 0 1");
    // One move combines a capture, a promotion and a check: the new queen on A1 sees the king on
    // E1 along the open first row.
    const HistoryEntry entry = Play(board, "b2", "a1", PgnChessPiece::Queen);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->PgnCommand, "bxa1=Q+");
    EXPECT_TRUE(entry->IsBlack);
    EXPECT_EQ(PieceOn(board, "a1"), "QB");
    // Undo must bring back the pawn, not the queen it became, along with the captured rook.
    board.UndoLastMove();
    EXPECT_EQ(PieceOn(board, "a1"), "RW");
    EXPECT_EQ(PieceOn(board, "b2"), "PB");
}

TEST(MoveExecutionTest, MoveLeavingTheOwnKingAttackedIsTakenBack) {
    BoardVM board;
    Load(board, "4r1k1/8/8/8/8/8/8/5K2 w - - 0 1");
    // Two legal moves come first, so the refusals have a history and a moved king that they could
    // damage.
    ASSERT_TRUE(Play(board, "f1", "f2"));
    ASSERT_TRUE(Play(board, "g8", "h8"));
    const std::string before = Snapshot(board);
    int redraws = 0;
    for (TileVM& tile : board.Tiles())
        tile.UpdateRender = [&] { ++redraws; };
    // E3 and E2 both lie on the file of the rook on E8.
    EXPECT_FALSE(Play(board, "f2", "e3"));
    EXPECT_FALSE(Play(board, "f2", "e2"));
    EXPECT_EQ(Snapshot(board), before);
    EXPECT_EQ(board.History.size(), 2u);
    // Two refused moves over 64 tiles make 2 * 64 = 128 redraws.
    EXPECT_EQ(redraws, 128);

    // A pinned piece.
    Load(board, "4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1");
    // The knight on E2 shields its king from the rook on E8, so it may not leave the file.
    EXPECT_FALSE(Play(board, "e2", "c3"));
    EXPECT_TRUE(board.History.empty());
    EXPECT_EQ(PieceOn(board, "e2"), "NW");
}

// The flag of a double step, played or given by the position, survives a refused move.
TEST(MoveExecutionTest, RefusedMoveKeepsTheEnPassantSquare) {
    BoardVM board;
    Load(board, "4k3/3p4/8/4P3/8/8/7r/K7 b - - 0 1");
    ASSERT_TRUE(Play(board, "d7", "d5"));
    // The rook on H2 covers A2 along the second row, so the king's step is refused.
    EXPECT_FALSE(Play(board, "a1", "a2"));
    EXPECT_EQ(Flagged(board), "D6");
    // The capture that follows shows that the kept flag can still be used and is more than a mark
    // on the tile.
    ASSERT_TRUE(Play(board, "e5", "d6"));
    EXPECT_EQ(PieceOn(board, "d5"), "");

    // The same again with the flag given by the FEN, where there is no earlier move to take it
    // from.
    Load(board, "4k3/8/8/3pP3/8/8/7r/K7 w - d6 0 1");
    EXPECT_FALSE(Play(board, "a1", "a2"));
    EXPECT_EQ(Flagged(board), "D6");
    ASSERT_TRUE(Play(board, "e5", "d6"));
    EXPECT_EQ(PieceOn(board, "d5"), "");
}

TEST(MoveExecutionTest, NothingToMoveOrNoFittingPieceReturnsNone) {
    BoardVM board;
    Load(board, "1N5k/8/5N2/8/8/8/8/4K3 w - - 0 1");
    const std::string before = Snapshot(board);
    int reported = 0;
    board.OnMovement = [&](const HistoryEntry&) { ++reported; };
    EXPECT_FALSE(Play(board, "e4", "e5"));
    // Knights on B8 and F6 could both go to D7, but none of these fits: no knight reaches C4,
    // there is no bishop, no knight stands on the C file, on row 7 or on E8, and Black has no
    // knight at all.
    for (const char* chunk : {"1. Nc4", "1. Bd7", "1. Ncd7", "1. N7d7", "1. Ne8d7", "1... Nd7"})
        EXPECT_FALSE(board.MovePiece(PgnMoveModel(chunk))) << chunk;
    EXPECT_EQ(Snapshot(board), before);
    EXPECT_TRUE(board.History.empty());
    EXPECT_EQ(reported, 0);
    // Squares played directly report nothing.
    EXPECT_TRUE(Play(board, "b8", "d7"));
    EXPECT_EQ(reported, 0);
}

TEST(MoveExecutionTest, NotationMoveSkipsAPinnedCandidate) {
    BoardVM board;
    Load(board, "1N1b4/8/5N2/8/7K/8/8/k7 w - - 0 1");
    // The knight on F6 is pinned to the king on H4 by the bishop on D8, so "Nd7" without a file
    // letter can only mean the one on B8.
    const HistoryEntry entry = board.MovePiece(PgnMoveModel("1. Nd7"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->SourceTile, Sq("b8"));
    // One entry: trying the pinned knight must leave no trace in the history.
    EXPECT_EQ(board.History.size(), 1u);
    EXPECT_EQ(PieceOn(board, "f6"), "NW");
}

TEST(MoveExecutionTest, PositionsWithoutAKingGetNoSignsAndNoOwnKingTest) {
    // A FEN without a king is refused, so the pieces go on the squares directly.
    BoardVM board;
    board.At(Sq("e8")).Piece = PgnChessPieceModel(PgnChessPiece::King, true);
    board.At(Sq("a1")).Piece = PgnChessPieceModel(PgnChessPiece::Rook, false);
    // Only the opponent's king is needed for the "+". The missing white king means there is no own
    // king that the move could expose.
    const HistoryEntry check = Play(board, "a1", "a8");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->PgnCommand, "Ra8+");
    const HistoryEntry reply = Play(board, "e8", "e7");
    ASSERT_TRUE(reply);
    // Black's move gets no sign, because there is no white king to be in check.
    EXPECT_EQ(reply->PgnCommand, "Ke7");
    EXPECT_TRUE(Play(board, "a8", "a7"));
    EXPECT_EQ(board.History.back()->PgnCommand, "Ra7+");

    board.Reset();
    board.At(Sq("a2")).Piece = PgnChessPieceModel(PgnChessPiece::Rook, true);
    board.At(Sq("a1")).Piece = PgnChessPieceModel(PgnChessPiece::Rook, false);
    const HistoryEntry noKings = Play(board, "a1", "a2");
    ASSERT_TRUE(noKings);
    // With no king on the board there is nobody to check.
    EXPECT_EQ(noKings->PgnCommand, "Rxa2");
}

TEST(MoveExecutionTest, LegalMovesOfTheSideInCheck) {
    BoardVM board;
    Load(board, "6k1/5ppp/8/8/8/8/8/R5K1 b - - 0 1");
    // Asked for Black, before and after White's move: Black can move at first, but after Ra8 the
    // king is shut in by its own pawns and nothing can block or capture, so the list is empty. In
    // check, an empty list means mate.
    EXPECT_FALSE(board.GetCheckSolutionPieces(true).empty());
    ASSERT_TRUE(Play(board, "a1", "a8"));
    EXPECT_TRUE(board.GetCheckSolutionPieces(true).empty());
}

// One square per legal move, however many there are.
TEST(MoveExecutionTest, LegalMovesAreListedOncePerMove) {
    const struct {
        const char* Fen;
        // The side whose moves are counted, which need not be the side to move in the FEN.
        bool Black;
        std::size_t Moves;
    } cases[] = {
        // The rook: six squares along the rank (the king's included) and seven down the file; the king: five.
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", false, 18},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false, 20},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true, 20},
        // The most moves a position is known to have.
        {"R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", false, 218},
    };
    for (const auto& c : cases) {
        BoardVM board;
        Load(board, c.Fen);
        // A piece appears once for every move it has. In the starting position 8 pawns with 2
        // moves and 2 knights with 2 moves give 16 + 4 = 20 entries from 10 pieces.
        const std::vector<TileVM*> squares = board.GetCheckSolutionPieces(c.Black);
        EXPECT_EQ(squares.size(), c.Moves) << c.Fen;
        for (const TileVM* square : squares)
            EXPECT_TRUE(square->Piece && square->Piece->IsBlack == c.Black) << c.Fen;
    }
}

TEST(MoveExecutionTest, SwitchAndUndoCommandHandTheTurnOver) {
    BoardVM board;
    // A new board has no side to move, and switching from that state gives Black.
    EXPECT_EQ(board.SwitchActivePlayer(), PgnPlayer::Black);
    EXPECT_EQ(board.SwitchActivePlayer(), PgnPlayer::White);

    Load(board, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    std::vector<bool> chooser;
    board.PromotionChooserVisible = [&](bool visible) { chooser.push_back(visible); };
    // With an empty history the command leaves both the turn and the chooser alone, while
    // UndoLastMove on its own still hides the chooser.
    BoardVM::UndoCommand(board); // nothing to undo
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::White);
    EXPECT_TRUE(chooser.empty());
    board.UndoLastMove(); // only hides the chooser
    EXPECT_EQ(chooser, std::vector<bool>{false});

    ASSERT_TRUE(Play(board, "g1", "f3"));
    // Playing by squares did not pass the turn, so it is done here; the undo then has a turn to
    // hand back.
    board.SwitchActivePlayer();
    board.MakePlayerTilesSelectable(board.ActivePlayer);
    // Black's tiles are selectable and one is selected, so the undo has leftovers to clear:
    // afterwards the 16 white pieces are selectable and nothing is selected.
    TileOf(board, "b8").IsSelected = true;
    BoardVM::UndoCommand(board);
    EXPECT_EQ(PieceOn(board, "g1"), "NW");
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::White);
    EXPECT_EQ(SquaresWhere(board, [](const TileVM& t) { return t.CanBeSelected; }),
              "A1 B1 C1 D1 E1 F1 G1 H1 A2 B2 C2 D2 E2 F2 G2 H2");
    EXPECT_EQ(SquaresWhere(board, [](const TileVM& t) { return t.IsSelected; }), "");
}

TEST(MoveExecutionTest, MoveCanBeDoneLeavesThePositionAlone) {
    BoardVM board;
    Load(board, "4k3/8/8/2KpP2r/8/8/8/8 w - d6 0 1");
    const std::string before = Snapshot(board);
    // Taking en passant would open the fifth row to the rook.
    EXPECT_FALSE(board.MoveCanBeDone(TileOf(board, "e5"), TileOf(board, "d6")));
    // Stepping to E6 leaves the black pawn on D5 as a shield between the rook on H5 and the king
    // on C5; the capture would take both pawns off that row.
    EXPECT_TRUE(board.MoveCanBeDone(TileOf(board, "e5"), TileOf(board, "e6")));
    EXPECT_TRUE(board.MoveCanBeDone(TileOf(board, "c5"), TileOf(board, "b6")));
    // Asking about a move must leave nothing behind, including the flag on D6 that the first
    // question involved.
    EXPECT_EQ(Snapshot(board), before);
}

} // namespace
} // namespace zodi
