#include <gtest/gtest.h>

#include <string>

#include "BoardTestSupport.h"
#include "board/BoardVMExtensions.h"
#include "board/MovementRules.h"

namespace zodi {
namespace {

using test::Load;
using test::Names;
using test::Sq;

// The targets of the piece on a square, as the board's dispatch gives them (castling included).
std::string TargetsOf(const std::string& fen, const char* square) {
    BoardVM board;
    test::LoadWithAnyFlag(board, fen);
    const TileVM& tile = board.At(Sq(square));
    EXPECT_TRUE(tile.Piece) << fen << " " << square;
    if (!tile.Piece)
        return "?";
    return Names(BoardVMExtensions::GetTilesPieceCanMove(board, *tile.Piece, tile.Coordinates));
}

struct RuleCase {
    const char* Fen;
    const char* Square;
    const char* Targets;
};

std::ostream& operator<<(std::ostream& os, const RuleCase& c) { return os << c.Fen << " " << c.Square; }

class MovementRule : public testing::TestWithParam<RuleCase> {};

TEST_P(MovementRule, ListsTargetsInRuleOrder) {
    EXPECT_EQ(TargetsOf(GetParam().Fen, GetParam().Square), GetParam().Targets);
}

// King steps, then queen side, then king side castling.
INSTANTIATE_TEST_SUITE_P(
    Castling, MovementRule,
    testing::Values(RuleCase{"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1", "D1 F1 D2 E2 F2 C1 G1"},
                    RuleCase{"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8", "D7 E7 F7 D8 F8 C8 G8"},
                    // In check: no castling, the steps remain.
                    RuleCase{"4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1", "D1 F1 D2 E2 F2"},
                    // A knight on H3 attacks G1.
                    RuleCase{"7k/8/8/8/8/7n/8/R3K2R w KQ - 0 1", "e1", "D1 F1 D2 E2 F2 C1"},
                    // B1 must be empty but may be attacked.
                    RuleCase{"1r4k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1", "D1 F1 D2 E2 F2 C1 G1"},
                    RuleCase{"6k1/8/8/8/8/8/8/RN2K1NR w KQ - 0 1", "e1", "D1 F1 D2 E2 F2"},
                    // Pawns attack diagonally: a black pawn on E2 covers D1 and F1 (and gives no check).
                    RuleCase{"6k1/8/8/8/8/8/4p3/R3K2R w KQ - 0 1", "e1", "D1 F1 D2 E2 F2"},
                    RuleCase{"7k/8/8/8/8/8/7p/R3K2R w KQ - 0 1", "e1", "D1 F1 D2 E2 F2 C1"},
                    RuleCase{"6k1/8/8/8/8/8/1p6/R3K2R w KQ - 0 1", "e1", "D1 F1 D2 E2 F2 G1"},
                    RuleCase{"r3k2r/6P1/8/8/8/8/8/6K1 b kq - 0 1", "e8", "D7 E7 F7 D8 F8 C8"},
                    // No rights, or a king off its home square, or no rook: steps only.
                    RuleCase{"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "e1", "D1 F1 D2 E2 F2"},
                    RuleCase{"4k3/8/8/8/8/8/8/R2K3R w KQ - 0 1", "d1", "C1 E1 C2 D2 E2"},
                    RuleCase{"4k3/8/8/8/8/8/8/4K2B w KQ - 0 1", "e1", "D1 F1 D2 E2 F2"},
                    RuleCase{"4k3/8/8/8/8/8/8/r3K2r w KQ - 0 1", "e1", "D1 F1 D2 E2 F2"}));

INSTANTIATE_TEST_SUITE_P(
    Pieces, MovementRule,
    testing::Values(RuleCase{"k7/8/8/8/8/8/8/N6K w - - 0 1", "a1", "C2 B3"},
                    RuleCase{"k7/8/3P4/8/3R1n2/8/8/7K w - - 0 1", "d4", "E4 F4 C4 B4 A4 D5 D3 D2 D1"},
                    RuleCase{"k7/8/8/8/3B4/8/5p2/7K w - - 0 1", "d4", "E5 F6 G7 H8 C3 B2 A1 E3 F2 C5 B6 A7"},
                    RuleCase{"k7/8/8/2p5/1Q6/8/8/7K w - - 0 1", "b4",
                             "C4 D4 E4 F4 G4 H4 A4 B5 B6 B7 B8 B3 B2 B1 C5 A3 C3 D2 E1 A5"},
                    // A king may step onto an attacked square; the board refuses the move afterwards.
                    RuleCase{"k7/8/8/8/8/8/3r4/4K3 w - - 0 1", "e1", "D1 F1 D2 E2 F2"},
                    RuleCase{"k7/8/8/8/8/p7/P7/7K w - - 0 1", "a2", ""},
                    RuleCase{"k7/8/8/8/P7/8/P7/7K w - - 0 1", "a2", "A3"},
                    RuleCase{"k7/8/8/8/8/8/P7/7K w - - 0 1", "a2", "A3 A4"},
                    RuleCase{"k7/8/8/8/8/1nrn4/2P5/7K w - - 0 1", "c2", "B3 D3"},
                    RuleCase{"k7/2p5/8/8/8/8/8/7K b - - 0 1", "c7", "C6 C5"},
                    RuleCase{"k7/8/8/8/8/8/2p5/1N1N3K b - - 0 1", "c2", "C1 B1 D1"},
                    // A flagged square that holds a piece is listed once, as a capture.
                    RuleCase{"4k3/8/3n4/4P3/8/8/8/4K3 w - d6 0 1", "e5", "E6 D6"},
                    // Only the first row of a side doubles: a white pawn on the seventh finds nothing two ahead.
                    RuleCase{"k7/4P3/8/8/8/8/8/7K w - - 0 1", "e7", "E8"}));

struct EnPassantCase {
    const char* Fen;
    const char* Square;
    bool Listed;
};

std::ostream& operator<<(std::ostream& os, const EnPassantCase& c) { return os << c.Fen << " " << c.Square; }

class EnPassantRule : public testing::TestWithParam<EnPassantCase> {};

// Only a pawn of the other colour, beside the pawn that made the double step, takes en passant.
TEST_P(EnPassantRule, ListsTheFlaggedSquare) {
    const auto& c = GetParam();
    BoardVM board;
    test::LoadWithAnyFlag(board, c.Fen);
    const TileVM& tile = board.At(Sq(c.Square));
    const TileList targets = GetTilesPawnCanMove(board, tile.Coordinates, tile.Piece->IsBlack);
    bool listed = false;
    for (const TileVM* target : targets)
        listed |= target->EnPassant;
    EXPECT_EQ(listed, c.Listed) << c.Fen << " " << c.Square << ": " << Names(targets);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnPassantRule,
                         testing::Values(EnPassantCase{"k7/8/8/3pP3/8/8/8/7K w - d6 0 1", "e5", true},
                                         EnPassantCase{"k7/8/8/4Pp2/8/8/8/7K w - f6 0 1", "e5", true},
                                         EnPassantCase{"k7/8/8/2p1P3/8/8/8/7K w - c6 0 1", "e5", false},
                                         EnPassantCase{"k7/8/8/8/3Pp3/8/8/7K b - d3 0 1", "e4", true},
                                         EnPassantCase{"k7/8/8/8/4pP2/8/8/7K b - f3 0 1", "e4", true},
                                         // The flagged square's row decides the colour that may take.
                                         EnPassantCase{"k7/8/8/8/3pP3/8/8/7K w - d3 0 1", "e4", false},
                                         EnPassantCase{"k7/8/8/3Pp3/8/8/8/7K b - d6 0 1", "e5", false},
                                         EnPassantCase{"k7/8/8/8/4P3/8/8/7K w - d3 0 1", "e4", false},
                                         EnPassantCase{"k7/8/8/3p4/8/8/8/7K b - e6 0 1", "d5", false}));

} // namespace
} // namespace zodi
