/*
 * Pins down how board squares and pieces behave as plain values: how they print, which inputs they
 * refuse, what counts as equal and what a copy carries over. The tests build their values in place
 * and share no state; a table of letters feeds the one parameterised test. Piece equality covers
 * less than a piece holds, so MovedOnce and PromotingTo are checked by name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Errors.h"
#include "core/Global.h"
#include "notation/PgnCoordinate.h"
#include "notation/enums/PgnChessPiece.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {
namespace {

// Coordinates

TEST(PgnCoordinateTest, PrintsCapitalColumnAndRow) {
    // The row comes first and the column second, so (8, 1) is row 8 of column A.
    EXPECT_EQ(PgnCoordinate(4, PgnColumns::E).ToString(), "E4");
    EXPECT_EQ(PgnCoordinate(8, 1).ToString(), "A8");
    EXPECT_EQ(PgnCoordinate(4, PgnColumns::E).ToSan(), "e4");
}

TEST(PgnCoordinateTest, RefusesRowsOffTheBoardNamingRowAndValue) {
    // 0 and 9 are the nearest values outside 1 to 8. ADD_FAILURE does not end the test, so the
    // remaining rows are still tried.
    for (int row : {0, 9, -1}) {
        try {
            PgnCoordinate coordinate(row, PgnColumns::E);
            ADD_FAILURE() << "row " << row << " accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), "Row can get values between 1 and 8");
            EXPECT_EQ(e.ParamName(), "Row");
            EXPECT_EQ(e.ActualValue(), std::to_string(row));
        }
    }
}

TEST(PgnCoordinateTest, DoesNotCheckTheColumn) {
    // Column 9 passes construction, so IsOnBoard has to be asked. It prints as its number: 9, then
    // row 1, gives 91.
    const PgnCoordinate offBoard(1, 9);
    EXPECT_EQ(offBoard.Col(), 9);
    EXPECT_FALSE(offBoard.IsOnBoard());
    EXPECT_EQ(offBoard.ToString(), "91");
}

TEST(PgnCoordinateTest, EqualByColumnAndRowWithEqualHashes) {
    const PgnCoordinate a(3, PgnColumns::D);
    const PgnCoordinate b(3, 4);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // Column times 397, xor row: 4 * 397 = 1588, and 1588 ^ 3 = 1591.
    EXPECT_EQ(a.GetHashCode(), (4 * 397) ^ 3);
    // Row 4, column 3 is a with its two numbers swapped, which a comparison that mixes them up
    // would call equal.
    EXPECT_FALSE(a == PgnCoordinate(4, PgnColumns::C));
    EXPECT_TRUE(a != PgnCoordinate(3, PgnColumns::E));
}

// Pieces

struct LetterCase {
    char Letter;
    std::optional<PgnChessPiece> Kind;
    bool IsBlack;
};

// Prints the character's code, since a NUL or a lone high byte has no readable form. The step
// through unsigned char gives 208 for the last row's byte, not a negative number where char is
// signed.
std::ostream& operator<<(std::ostream& os, const LetterCase& c) {
    return os << "char " << static_cast<int>(static_cast<unsigned char>(c.Letter));
}

class CaseSensitiveLetter : public testing::TestWithParam<LetterCase> {};

TEST_P(CaseSensitiveLetter, GivesKindAndColourOrNoPiece) {
    const auto& c = GetParam();
    const OptionalPiece piece = PgnChessPieceModel::FromCaseSensitiveChar(c.Letter);
    // Has to be an ASSERT: it stops when only one side has a value, so neither optional is read
    // while empty below.
    ASSERT_EQ(piece.has_value(), c.Kind.has_value());
    if (!piece)
        return;
    EXPECT_EQ(piece->Piece, *c.Kind);
    EXPECT_EQ(piece->IsBlack, c.IsBlack);
    EXPECT_FALSE(piece->MovedOnce);
    EXPECT_FALSE(piece->PromotingTo);
}

// Capitals are White, small letters Black. The last five rows must give no piece, and their
// IsBlack is not compared.
INSTANTIATE_TEST_SUITE_P(
    Letters, CaseSensitiveLetter,
    testing::Values(LetterCase{'K', PgnChessPiece::King, false}, LetterCase{'Q', PgnChessPiece::Queen, false},
                    LetterCase{'R', PgnChessPiece::Rook, false}, LetterCase{'B', PgnChessPiece::Bishop, false},
                    LetterCase{'N', PgnChessPiece::Knight, false}, LetterCase{'P', PgnChessPiece::Pawn, false},
                    LetterCase{'k', PgnChessPiece::King, true}, LetterCase{'q', PgnChessPiece::Queen, true},
                    LetterCase{'r', PgnChessPiece::Rook, true}, LetterCase{'b', PgnChessPiece::Bishop, true},
                    LetterCase{'n', PgnChessPiece::Knight, true}, LetterCase{'p', PgnChessPiece::Pawn, true},
                    LetterCase{'x', std::nullopt, false}, LetterCase{'1', std::nullopt, false},
                    LetterCase{' ', std::nullopt, false}, LetterCase{'\0', std::nullopt, false},
                    LetterCase{'\xD0', std::nullopt, false}));

// The colour comes from the argument here, so a small letter is refused whichever colour is
// passed.
TEST(PgnChessPieceModelTest, NonCaseSensitiveFactoryTakesCapitalsOnly) {
    const OptionalPiece knight = PgnChessPieceModel::FromNonCaseSensitiveChar('N', true);
    ASSERT_TRUE(knight);
    EXPECT_EQ(knight->Piece, PgnChessPiece::Knight);
    EXPECT_TRUE(knight->IsBlack);
    EXPECT_FALSE(PgnChessPieceModel::FromNonCaseSensitiveChar('n', true));
    EXPECT_FALSE(PgnChessPieceModel::FromNonCaseSensitiveChar('n', false));
    EXPECT_FALSE(PgnChessPieceModel::FromNonCaseSensitiveChar('X', false));
}

TEST(PgnChessPieceModelTest, KindFactoryRefusesValuesThatAreNoKind) {
    const OptionalPiece queen = PgnChessPieceModel::FromPgnChessPiece(PgnChessPiece::Queen, false);
    ASSERT_TRUE(queen);
    EXPECT_EQ(queen->ToString(), "QW");
    // A cast can make an enum value that names no kind; the factory answers it with no piece
    // instead of throwing.
    EXPECT_FALSE(PgnChessPieceModel::FromPgnChessPiece(static_cast<PgnChessPiece>(0), false));
    EXPECT_FALSE(PgnChessPieceModel::FromPgnChessPiece(static_cast<PgnChessPiece>('A'), true));
}

TEST(PgnChessPieceModelTest, EqualByKindAndColourOnly) {
    PgnChessPieceModel movedRook(PgnChessPiece::Rook, false);
    // MovedOnce must stay out of both equality and hash, or equal pieces could hash differently.
    movedRook.MovedOnce = true;
    EXPECT_TRUE(movedRook == PgnChessPieceModel(PgnChessPiece::Rook, false));
    EXPECT_EQ(movedRook.GetHashCode(), PgnChessPieceModel(PgnChessPiece::Rook, false).GetHashCode());

    PgnChessPieceModel promoting(PgnChessPiece::Pawn, true);
    promoting.PromotingTo = PgnCoordinate(1, PgnColumns::A);
    EXPECT_TRUE(promoting == PgnChessPieceModel(PgnChessPiece::Pawn, true));

    EXPECT_FALSE(movedRook == PgnChessPieceModel(PgnChessPiece::Rook, true));
    EXPECT_FALSE(movedRook == PgnChessPieceModel(PgnChessPiece::Queen, false));
    EXPECT_EQ(PgnChessPieceModel(PgnChessPiece::Knight, true).GetHashCode(), (78 * 397) ^ 1);
    EXPECT_EQ(PgnChessPieceModel(PgnChessPiece::Knight, true).ToString(), "NB");
}

TEST(PgnChessPieceModelTest, NoPieceComparesLikeTheBoardNeeds) {
    // A default OptionalPiece is "no piece". Both operators are tried with the empty side on the
    // left and on the right.
    const OptionalPiece none;
    const OptionalPiece knight = PgnChessPieceModel(PgnChessPiece::Knight, false);
    const OptionalPiece otherKnight = PgnChessPieceModel(PgnChessPiece::Knight, false);
    EXPECT_TRUE(none == OptionalPiece());
    EXPECT_FALSE(none != OptionalPiece());
    EXPECT_FALSE(knight == none);
    EXPECT_FALSE(none == knight);
    EXPECT_TRUE(knight != none);
    EXPECT_TRUE(none != knight);
    EXPECT_TRUE(knight == otherKnight);
    EXPECT_FALSE(knight != otherKnight);
}

TEST(PgnChessPieceModelTest, CopyKeepsMovedOnceOfKingAndRookButNotAPendingPromotion) {
    for (PgnChessPiece kind : {PgnChessPiece::King, PgnChessPiece::Rook}) {
        PgnChessPieceModel moved(kind, true);
        moved.MovedOnce = true;
        const PgnChessPieceModel copy = moved.Copy();
        // This comparison ignores MovedOnce, hence the separate check after it.
        EXPECT_EQ(copy, moved);
        EXPECT_TRUE(copy.MovedOnce) << copy.ToString();
    }
    PgnChessPieceModel pawn(PgnChessPiece::Pawn, false);
    pawn.PromotingTo = PgnCoordinate(8, PgnColumns::E);
    EXPECT_FALSE(pawn.Copy().PromotingTo);
}

// Five symbols are the solid ones and the rook alone is the outline one, so making the set uniform
// breaks this test.
TEST(PieceSymbolTest, UsesTheOutlineRook) {
    EXPECT_EQ(Global::ToString(PgnChessPiece::King), "\u265A");
    EXPECT_EQ(Global::ToString(PgnChessPiece::Queen), "\u265B");
    EXPECT_EQ(Global::ToString(PgnChessPiece::Rook), "\u2656");
    EXPECT_EQ(Global::ToString(PgnChessPiece::Bishop), "\u265D");
    EXPECT_EQ(Global::ToString(PgnChessPiece::Knight), "\u265E");
    EXPECT_EQ(Global::ToString(PgnChessPiece::Pawn), "\u265F");
    EXPECT_THROW((void)Global::ToString(static_cast<PgnChessPiece>(0)), ArgumentOutOfRangeException);
}

} // namespace
} // namespace zodi
