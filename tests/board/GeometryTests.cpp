/*
 * Checks the board's geometry without playing a move: tile order and lookup, rays, the pieces that
 * bear on a square, and the copying and colouring of a single tile. Tile lists are compared as
 * text such as "D8 B5", so their order is tested along with their contents. Pawns are tested under
 * two different rules: targeting asks where a pawn could move, attacking asks which squares it
 * could capture on. The larger sets of cases are tables fed to parameterised tests.
 */
#include "board/BoardVMExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "BoardTestSupport.h"
#include "board/TileVM.h"
#include "core/Errors.h"

namespace zodi {
namespace {

using test::Load;
using test::Names;
using test::Sq;

// Directions are joined in the order the map yields them, so a comparison also fixes that order. A
// direction with no squares still appears, as "Left:;".
std::string RayText(const DirectionMap& map) {
    // Indexed by the numeric value of the direction, so the names must stand in the same order as
    // the enum.
    static const char* names[] = {"Left", "Top", "Right", "Bottom", "LeftTop", "TopRight", "RightBottom", "BottomLeft"};
    std::string text;
    for (const auto& [direction, tiles] : map)
        text += std::string(names[static_cast<int>(direction)]) + ":" + Names(tiles) + ";";
    return text;
}

TEST(BoardVMTest, NewBoardHasSixtyFourTilesInRowOrder) {
    BoardVM board;
    ASSERT_EQ(board.Tiles().size(), 64u);
    for (int i = 0; i < 64; ++i) {
        const TileVM& tile = board.Tiles()[i];
        // Index 8 gives row 8 / 8 + 1 = 2 and column 8 % 8 + 1 = 1, which is A2: a row is finished
        // before the next one starts.
        EXPECT_EQ(tile.Coordinates, PgnCoordinate(i / 8 + 1, i % 8 + 1));
        // A1 has 1 + 1 = 2 and is even, B1 has 1 + 2 = 3 and is not.
        EXPECT_EQ(tile.IsEven, (tile.Coordinates.Row + tile.Coordinates.Col()) % 2 == 0);
        EXPECT_FALSE(tile.Piece || tile.CanBeSelected || tile.EnPassant);
    }
    EXPECT_EQ(board.Tiles().front().Coordinates.ToString(), "A1");
    EXPECT_TRUE(board.Tiles().front().IsEven);
    EXPECT_FALSE(board.Tiles()[1].IsEven);
    EXPECT_EQ(board.Tiles().back().Coordinates.ToString(), "H8");
    // Until a position is loaded, neither side is to move.
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::None);
    EXPECT_TRUE(board.History.empty());
}

TEST(BoardVMExtensionsTest, GetTileFindsBoardSquaresOnly) {
    BoardVM board;
    // Addresses are compared: the lookup must hand out the board's own tile, since a copy would
    // lose whatever callers write to it.
    EXPECT_EQ(BoardVMExtensions::GetTile(board, 4, PgnColumns::E), &board.At(Sq("e4")));
    EXPECT_EQ(BoardVMExtensions::GetTile(board, Sq("h8")), &board.Tiles().back());
    EXPECT_EQ(BoardVMExtensions::GetTile(board, 1, 1), &board.Tiles().front());
    // Rows and columns run from 1 to 8; anything outside gives null instead of throwing.
    EXPECT_EQ(BoardVMExtensions::GetTile(board, 0, 1), nullptr);
    EXPECT_EQ(BoardVMExtensions::GetTile(board, 9, 1), nullptr);
    EXPECT_EQ(BoardVMExtensions::GetTile(board, 1, 0), nullptr);
    // A coordinate off the board can be constructed, so it is the lookup that has to reject it.
    EXPECT_EQ(BoardVMExtensions::GetTile(board, PgnCoordinate(1, 9)), nullptr);
}

TEST(BoardVMExtensionsTest, RaysRunOutwardToTheEdgeInInsertionOrder) {
    BoardVM board;
    Load(board, "k7/8/8/8/3p4/8/8/K7 w - - 0 1");
    // "Bottom" runs towards higher row numbers and "Top" towards lower ones, so from A1 the file
    // lies under Bottom. The corner also shows that a direction without squares keeps its empty
    // entry.
    EXPECT_EQ(RayText(BoardVMExtensions::GetLinearTiles(board, Sq("a1"))),
              "Right:B1 C1 D1 E1 F1 G1 H1;Left:;Bottom:A2 A3 A4 A5 A6 A7 A8;Top:;");
    EXPECT_EQ(RayText(BoardVMExtensions::GetDiagonalTiles(board, Sq("a1"))),
              "RightBottom:B2 C3 D4 E5 F6 G7 H8;LeftTop:;TopRight:;BottomLeft:;");
    // Pieces on the way do not shorten a ray.
    EXPECT_EQ(RayText(BoardVMExtensions::GetAllDirections(board, Sq("d4"))),
              "Right:E4 F4 G4 H4;Left:C4 B4 A4;Bottom:D5 D6 D7 D8;Top:D3 D2 D1;"
              "RightBottom:E5 F6 G7 H8;LeftTop:C3 B2 A1;TopRight:E3 F2 G1;BottomLeft:C5 B6 A7;");
    // From D4 there are 4 + 3 + 4 + 3 = 14 straight squares and 4 + 3 + 3 + 3 = 13 diagonal ones,
    // 27 together.
    size_t total = 0;
    for (const auto& [direction, tiles] : BoardVMExtensions::GetAllDirections(board, Sq("d4")))
        total += tiles.size();
    EXPECT_EQ(total, 27u);
}

TEST(BoardVMExtensionsTest, TargetingFindsOnlyUnobstructedPiecesOfThatKindAndColour) {
    BoardVM board;
    Load(board, "r6k/8/8/P7/8/8/8/K7 w - - 0 1");
    const PgnChessPieceModel blackRook(PgnChessPiece::Rook, true);
    // The pawn on A5 stands between the rook on A8 and A2, but not between the rook and A6.
    EXPECT_EQ(Names(BoardVMExtensions::GetPieceTilesTargeting(board, Sq("a2"), blackRook)), "");
    EXPECT_EQ(Names(BoardVMExtensions::GetPieceTilesTargeting(board, Sq("a6"), blackRook)), "A8");
    EXPECT_EQ(Names(BoardVMExtensions::GetPieceTilesTargeting(board, Sq("a2"),
                                                              PgnChessPieceModel(PgnChessPiece::Rook, false))),
              "");
    // With the pawn gone the file is open down to A2, so the same question now finds the rook.
    test::TileOf(board, "a5").Piece.reset();
    EXPECT_EQ(Names(BoardVMExtensions::GetPieceTilesTargeting(board, Sq("a2"), blackRook)), "A8");
    // A value that is no known piece kind must throw; an empty list would look like "no such piece
    // bears on the square".
    EXPECT_THROW((void)BoardVMExtensions::GetPieceTilesTargeting(
                     board, Sq("a2"), PgnChessPieceModel(static_cast<PgnChessPiece>(0), true)),
                 ArgumentOutOfRangeException);
}

// IsBlack is the colour of the pawns looked for, whatever side the FEN has to move. Expected lists
// their squares in the order found, "C2 E2" for two.
struct PawnTargetCase {
    const char* Fen;
    const char* Destination;
    bool IsBlack;
    const char* Expected;
};

// The test framework prints a parameter through this operator when a case fails; without it the
// struct would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const PawnTargetCase& c) {
    return os << c.Fen << " " << c.Destination << (c.IsBlack ? " black" : " white");
}

class PawnTargeting : public testing::TestWithParam<PawnTargetCase> {};

// Pawns "target" the squares they could move to: forward onto empty squares, diagonally onto pieces.
TEST_P(PawnTargeting, ListsPawnsThatCouldMoveThere) {
    const auto& c = GetParam();
    BoardVM board;
    Load(board, c.Fen);
    EXPECT_EQ(Names(BoardVMExtensions::GetPawnTilesThatTargetTile(board, Sq(c.Destination), c.IsBlack)), c.Expected)
        << c.Fen << " " << c.Destination;
}

// E2 reaches E4 by its double step unless a knight on E3 blocks it. D3 counts only while a black
// knight stands there to be captured. In the last row D6 is empty but is the en-passant square, so
// the pawn on E5 is listed.
INSTANTIATE_TEST_SUITE_P(Cases, PawnTargeting,
                         testing::Values(PawnTargetCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "e3", false, "E2"},
                                         PawnTargetCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "e4", false, "E2"},
                                         PawnTargetCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "d3", false, ""},
                                         PawnTargetCase{"k7/8/8/8/8/3n4/4P3/K7 w - - 0 1", "d3", false, "E2"},
                                         PawnTargetCase{"k7/8/8/8/8/3n4/2P1P3/K7 w - - 0 1", "d3", false, "C2 E2"},
                                         PawnTargetCase{"k7/8/8/8/8/4n3/4P3/K7 w - - 0 1", "e4", false, ""},
                                         PawnTargetCase{"k7/8/8/8/8/3n4/4P3/K7 w - - 0 1", "d3", true, ""},
                                         PawnTargetCase{"k7/4p3/8/8/8/8/8/K7 b - - 0 1", "e5", true, "E7"},
                                         PawnTargetCase{"k7/8/8/3pP3/8/8/8/K7 w - d6 0 1", "d6", false, "E5"}));

TEST(BoardVMExtensionsTest, AllAttackersOfASquareByKindOrderNeverTheSquareItself) {
    BoardVM board;
    Load(board, "3r3k/8/8/1n6/3q1b2/8/2p5/K7 w - - 0 1");
    // D4 holds a black queen; black attackers of D4 are listed by kind: rook, knight, pawn... not D4.
    EXPECT_EQ(Names(BoardVMExtensions::GetAllOpponentPieceTilesTargeting(board, Sq("d4"), true)), "D8 B5");
    // A white king on D1 would be attacked by the queen, and by the pawn on C2 (it captures onto D1).
    test::TileOf(board, "d1").Piece = PgnChessPieceModel(PgnChessPiece::King, false);
    // The rook on D8 is missing because the queen on D4 blocks its file. The pawn on C2 appears
    // because D1 now holds a piece: targeting counts a pawn's diagonal only when there is
    // something to take.
    EXPECT_EQ(Names(BoardVMExtensions::GetAllOpponentPieceTilesTargeting(board, Sq("d1"), true)), "D4 C2");
}

// ByBlack is the attacking side, independent of the side to move in the FEN.
struct AttackCase {
    const char* Fen;
    const char* Square;
    bool ByBlack;
    bool Attacked;
};

std::ostream& operator<<(std::ostream& os, const AttackCase& c) {
    return os << c.Fen << " " << c.Square << (c.ByBlack ? " by black" : " by white");
}

class ChessAttacks : public testing::TestWithParam<AttackCase> {};

// The attacks of chess: a pawn attacks the two squares diagonally ahead, empty or not, and not the
// square in front of it.
TEST_P(ChessAttacks, DecideWhetherASquareIsAttacked) {
    const auto& c = GetParam();
    BoardVM board;
    Load(board, c.Fen);
    EXPECT_EQ(BoardVMExtensions::IsSquareAttacked(board, Sq(c.Square), c.ByBlack), c.Attacked)
        << c.Fen << " " << c.Square;
}

// Unlike targeting, the empty D3 counts as attacked by the pawn on E2, and E4 does not. A line
// piece attacks the first occupied square it meets and nothing beyond: the queen on A1 attacks the
// knight on E1 but not F1, and a rook is stopped in the same way by its own knight. Black pawns
// look down the board, so E7 attacks D6 and not D8.
INSTANTIATE_TEST_SUITE_P(Cases, ChessAttacks,
                         testing::Values(AttackCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "d3", false, true},
                                         AttackCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "f3", false, true},
                                         AttackCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "e3", false, false},
                                         AttackCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "e4", false, false},
                                         AttackCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "d1", false, false},
                                         AttackCase{"k7/4p3/8/8/8/8/8/K7 b - - 0 1", "d6", true, true},
                                         AttackCase{"k7/4p3/8/8/8/8/8/K7 b - - 0 1", "d8", true, false},
                                         AttackCase{"k7/4p3/8/8/8/8/8/K7 b - - 0 1", "e6", true, false},
                                         AttackCase{"k7/8/8/8/8/8/4P3/K7 w - - 0 1", "d3", true, false},
                                         AttackCase{"k7/8/8/8/8/2N5/8/K7 w - - 0 1", "e4", false, true},
                                         AttackCase{"k7/8/8/8/8/2N5/8/K7 w - - 0 1", "c4", false, false},
                                         AttackCase{"k7/8/8/8/8/8/8/K7 w - - 0 1", "b2", false, true},
                                         AttackCase{"k7/8/8/8/8/8/8/K7 w - - 0 1", "c3", false, false},
                                         AttackCase{"1k6/8/8/8/8/8/8/R3N2K w - - 0 1", "d1", false, true},
                                         AttackCase{"1k6/8/8/8/8/8/8/R3N2K w - - 0 1", "f1", false, false},
                                         AttackCase{"1k6/8/8/8/8/8/8/Q3n2K w - - 0 1", "e1", false, true},
                                         AttackCase{"1k6/8/8/8/8/8/8/Q3n2K w - - 0 1", "f1", false, false},
                                         AttackCase{"k7/8/8/8/8/8/6b1/K7 b - - 0 1", "c6", true, true},
                                         AttackCase{"k7/8/8/8/8/8/6b1/K7 b - - 0 1", "g3", true, false}));

TEST(TileVMTest, CopyTakesFlagsAndAFreshPieceButNotMarkOrCallbacks) {
    TileVM tile(Sq("e1"));
    tile.Piece = PgnChessPieceModel(PgnChessPiece::King, false);
    tile.Piece->MovedOnce = true;
    // Everything is switched on, so a flag that the copy forgets shows up as false, and Marked
    // being false proves that it was left out on purpose.
    tile.Marked = tile.EnPassant = tile.CanBeSelected = tile.CanMoveTo = true;
    tile.IsHilighted = tile.IsSelected = tile.IsUnderAttack = true;
    int taps = 0;
    // The callbacks are set so that a copy which took them over would be seen to hold one; a copy
    // that kept them would report to the original tile's listeners.
    tile.Tapped = [&](TileVM&) { ++taps; };
    tile.UpdateRender = [&] { ++taps; };

    TileVM copy = tile.Copy();
    EXPECT_EQ(copy.Coordinates, tile.Coordinates);
    EXPECT_EQ(copy.IsEven, tile.IsEven);
    EXPECT_FALSE(copy.Marked);
    EXPECT_TRUE(copy.EnPassant && copy.CanBeSelected && copy.CanMoveTo && copy.IsHilighted && copy.IsSelected &&
                copy.IsUnderAttack);
    EXPECT_FALSE(copy.Tapped);
    EXPECT_FALSE(copy.UpdateRender);
    ASSERT_TRUE(copy.Piece);
    EXPECT_EQ(*copy.Piece, *tile.Piece);
    EXPECT_TRUE(copy.Piece->MovedOnce);
    // Changing the copy's piece must not reach the original; if both tiles shared one piece, the
    // next check would fail.
    copy.Piece->MovedOnce = false;
    EXPECT_TRUE(tile.Piece->MovedOnce);

    TileVM empty(Sq("a1"));
    EXPECT_FALSE(empty.Copy().Piece);
}

// The flags stand in order of priority, strongest first.
struct ColorCase {
    bool UnderAttack, EnPassant, Selected, CanMoveTo, Hilighted;
    Argb Expected;
};

// Prints the five flags as digits, so 01111 is the case with everything but the attack set.
std::ostream& operator<<(std::ostream& os, const ColorCase& c) {
    return os << c.UnderAttack << c.EnPassant << c.Selected << c.CanMoveTo << c.Hilighted;
}

class StateColor : public testing::TestWithParam<ColorCase> {};

// The flags are set together and a single colour comes back: attack wins over en passant, then
// selected, then can-move-to, then highlighted.
TEST_P(StateColor, TakesTheFirstStateThatHolds) {
    const auto& c = GetParam();
    TileVM tile(Sq("c3"));
    tile.IsUnderAttack = c.UnderAttack;
    tile.EnPassant = c.EnPassant;
    tile.IsSelected = c.Selected;
    tile.CanMoveTo = c.CanMoveTo;
    tile.IsHilighted = c.Hilighted;
    tile.CanBeSelected = tile.Marked = true; // never part of the colour
    EXPECT_EQ(tile.StateColor(), c.Expected);
}

// Apart from the second row, each row drops the strongest flag of the fuller one, so two swapped
// priorities give a wrong colour. The can-move-to and highlighted colours differ only in their
// first number, 38 against 76. With no flag set the result is all zeros.
INSTANTIATE_TEST_SUITE_P(Priorities, StateColor,
                         testing::Values(ColorCase{true, true, true, true, true, {38, 204, 58, 58}},
                                         ColorCase{true, false, true, false, false, {38, 204, 58, 58}},
                                         ColorCase{false, true, true, true, true, {38, 223, 218, 90}},
                                         ColorCase{false, false, true, true, true, {38, 128, 145, 14}},
                                         ColorCase{false, false, false, true, true, {38, 62, 170, 215}},
                                         ColorCase{false, false, false, false, true, {76, 62, 170, 215}},
                                         ColorCase{false, false, false, false, false, {0, 0, 0, 0}}));

} // namespace
} // namespace zodi
