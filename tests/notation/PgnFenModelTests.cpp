/*
 * Checks that a FEN string is read in two stages. The constructor splits the text into its fields
 * and converts the two counters; AnalyzePieces then turns placement, castling and en passant
 * fields into Pieces, the kings' MovedOnce and the EnPassant square. Errors therefore surface at
 * different moments, and a refused analysis must leave IsAnalyzed false. The last test covers Cut
 * and Quote, which make input printable for messages; the placement tests build their expected
 * message with Cut.
 */
#include "notation/PgnFenModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Errors.h"

namespace zodi {
namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Finds the first king of that colour, or null when there is none. The pointer leads into
// fen.Pieces, so it is good only while fen lives and that list is unchanged.
const PgnChessPieceModel* KingOf(const PgnFenModel& fen, bool black) {
    for (const auto& [coordinate, piece] : fen.Pieces)
        if (piece.Piece == PgnChessPiece::King && piece.IsBlack == black)
            return &piece;
    return nullptr;
}

TEST(PgnFenModelTest, SplitsTheSixFieldsAndKeepsTheRawText) {
    // The outer spaces must survive in Raw and ToString but must not produce empty fields.
    const std::string raw = "  4k3/8/8/8/8/8/8/4K3 b Kq e3 12 40  ";
    const PgnFenModel fen(raw);
    EXPECT_EQ(fen.Raw(), raw);
    EXPECT_EQ(fen.ToString(), raw);
    EXPECT_EQ(fen.PiecesRaw(), "4k3/8/8/8/8/8/8/4K3");
    EXPECT_EQ(fen.ActiveColor(), "b");
    EXPECT_EQ(fen.Castling(), "Kq");
    EXPECT_EQ(fen.EnPassantRaw(), "e3");
    EXPECT_EQ(fen.HalfmoveClock(), 12);
    EXPECT_EQ(fen.FullmoveNumber(), 40);
    // Construction alone places no pieces and reads no en passant square, although the field holds
    // e3.
    EXPECT_FALSE(fen.IsAnalyzed());
    EXPECT_TRUE(fen.Pieces.empty());
    EXPECT_FALSE(fen.EnPassant());
}

// The first text has five fields, one short. The double space further down gives seven, which
// moves a "-" into the halfmove clock's place, so that failure is one of number format and not of
// field count.
TEST(PgnFenModelTest, RefusesTooFewFieldsAndNonNumericCounters) {
    EXPECT_THROW(PgnFenModel("4k3/8/8/8/8/8/8/4K3 w - - 0"), IndexOutOfRangeException);
    EXPECT_THROW(PgnFenModel(""), IndexOutOfRangeException);
    // Two spaces in a row make an empty field.
    EXPECT_THROW(PgnFenModel("4k3/8/8/8/8/8/8/4K3 w -  - 0 1"), FormatException);
    EXPECT_THROW(PgnFenModel("4k3/8/8/8/8/8/8/4K3 w - - x 1"), FormatException);
    // Digits followed by anything else are refused, not read up to the first bad character.
    EXPECT_THROW(PgnFenModel("4k3/8/8/8/8/8/8/4K3 w - - 0 1a"), FormatException);
}

// Without castling rights both kings count as moved, even though the text says nothing about
// earlier moves.
TEST(PgnFenModelTest, TwoKingsOnTheFirstRowHaveMovedWithoutCastlingRights) {
    PgnFenModel fen("8/8/8/8/8/8/8/K6k w - - 0 1");
    fen.AnalyzePieces();
    ASSERT_EQ(fen.Pieces.size(), 2u);
    EXPECT_EQ(fen.Pieces[0].first, PgnCoordinate(1, PgnColumns::A));
    EXPECT_EQ(fen.Pieces[0].second.ToString(), "KW");
    EXPECT_EQ(fen.Pieces[1].first, PgnCoordinate(1, PgnColumns::H));
    EXPECT_EQ(fen.Pieces[1].second.ToString(), "KB");
    EXPECT_TRUE(fen.Pieces[0].second.MovedOnce);
    EXPECT_TRUE(fen.Pieces[1].second.MovedOnce);
    EXPECT_FALSE(fen.EnPassant());
    EXPECT_TRUE(fen.IsAnalyzed());
}

// The second AnalyzePieces must change nothing: 32 pieces, not 64. The scan runs from row 8 down
// to row 1 and from A to H within a row, so index 8 is the first piece of row 7.
TEST(PgnFenModelTest, StartPositionInScanOrderAndAnalysedOnce) {
    PgnFenModel fen(kStart);
    fen.AnalyzePieces();
    fen.AnalyzePieces();
    ASSERT_EQ(fen.Pieces.size(), 32u);
    EXPECT_EQ(fen.Pieces.front().first, PgnCoordinate(8, PgnColumns::A));
    EXPECT_EQ(fen.Pieces.front().second.ToString(), "RB");
    EXPECT_EQ(fen.Pieces[8].first, PgnCoordinate(7, PgnColumns::A));
    EXPECT_EQ(fen.Pieces.back().first, PgnCoordinate(1, PgnColumns::H));
    EXPECT_EQ(fen.Pieces.back().second.ToString(), "RW");
    for (const auto& [coordinate, piece] : fen.Pieces)
        if (piece.Piece == PgnChessPiece::Rook) {
            EXPECT_FALSE(piece.MovedOnce);
        }
}

TEST(PgnFenModelTest, SurroundingSpacesParseTheSame) {
    PgnFenModel padded(std::string("  ") + kStart + " ");
    PgnFenModel plain(kStart);
    padded.AnalyzePieces();
    plain.AnalyzePieces();
    ASSERT_EQ(padded.Pieces.size(), plain.Pieces.size());
    for (size_t i = 0; i < plain.Pieces.size(); ++i) {
        EXPECT_EQ(padded.Pieces[i].first, plain.Pieces[i].first);
        // Compares kind and colour only; a difference in MovedOnce would not show here.
        EXPECT_EQ(padded.Pieces[i].second, plain.Pieces[i].second);
    }
    EXPECT_EQ(padded.FullmoveNumber(), 1);
}

// The flags are the MovedOnce expected of each king: true means that it may no longer castle.
struct CastlingCase {
    const char* Fen;
    bool WhiteKingMoved;
    bool BlackKingMoved;
};

std::ostream& operator<<(std::ostream& os, const CastlingCase& c) { return os << c.Fen; }

class CastlingField : public testing::TestWithParam<CastlingCase> {};

// Rights are per colour, and only for a king on its home square.
TEST_P(CastlingField, SetsTheKingsMovedOnce) {
    PgnFenModel fen(GetParam().Fen);
    fen.AnalyzePieces();
    // KingOf can return null, so this has to stop the test before the pointers are used.
    ASSERT_TRUE(KingOf(fen, false) && KingOf(fen, true));
    EXPECT_EQ(KingOf(fen, false)->MovedOnce, GetParam().WhiteKingMoved);
    EXPECT_EQ(KingOf(fen, true)->MovedOnce, GetParam().BlackKingMoved);
}

// One usable right is enough: "Kq" leaves both kings unmoved, "Q" only the white one. With "KQkq"
// a king on D1, F1 or D7 still counts as moved, and so do kings that have swapped home squares. In
// the last row Q finds its rook on A1, while k finds none on H8, which gives false and true.
INSTANTIATE_TEST_SUITE_P(Fields, CastlingField,
                         testing::Values(CastlingCase{"r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1", false, false},
                                         CastlingCase{"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", true, true},
                                         CastlingCase{"r3k2r/8/8/8/8/8/8/R3K2R w Q - 0 1", false, true},
                                         CastlingCase{"r3k2r/8/8/8/8/8/8/R3K2R w k - 0 1", true, false},
                                         CastlingCase{"r6r/3k4/8/8/8/8/8/R2K3R w KQkq - 0 1", true, true},
                                         CastlingCase{"r3k2r/8/8/8/8/8/8/R4K1R w KQkq - 0 1", true, false},
                                         CastlingCase{"4K3/8/8/8/8/8/8/4k3 w KQkq - 0 1", true, true},
                                         // A right needs its rook in the corner.
                                         CastlingCase{"r3k3/8/8/8/8/8/8/R3K3 w Kk - 0 1", true, true},
                                         CastlingCase{"r3k3/8/8/8/8/8/8/R3K3 w Qk - 0 1", false, true}));

// A right for an absent king is an error, unlike a right whose king or rook merely stands
// elsewhere.
TEST(PgnFenModelTest, CastlingFieldForAMissingKingFails) {
    PgnFenModel fen("4k3/8/8/8/8/8/8/8 w K - 0 1");
    EXPECT_THROW(fen.AnalyzePieces(), InvalidOperationException);
    EXPECT_FALSE(fen.IsAnalyzed());
}

TEST(PgnFenModelTest, BadCastlingFieldsAreRefusedNamingTheField) {
    struct Case {
        const char* Fen;
        const char* Message;
    };
    // One bad letter spoils the whole field, even after a good K. In the last text the double
    // space is the empty castling field itself; the count is still six, so the constructor accepts
    // it and only the analysis refuses it.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/8 w K - 0 1", "FEN castling error: no white king for the castling field 'K'"},
        {"4k3/8/8/8/8/8/8/4K3 w Kx - 0 1", "FEN castling error: 'Kx' is neither - nor letters of KQkq"},
        {"4k3/8/8/8/8/8/8/4K3 w  - 0 1", "FEN castling error: '' is neither - nor letters of KQkq"},
    };
    for (const Case& c : cases) {
        // Built outside the try block, so an exception from the constructor fails the test instead
        // of passing for a refusal by AnalyzePieces.
        PgnFenModel fen(c.Fen);
        try {
            fen.AnalyzePieces();
            ADD_FAILURE() << c.Fen << " accepted";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.Message) << c.Fen;
        }
        EXPECT_FALSE(fen.IsAnalyzed()) << c.Fen;
    }
}

// An empty Square means that the field yields no square.
struct EnPassantCase {
    const char* Field;
    std::optional<PgnCoordinate> Square;
};

std::ostream& operator<<(std::ostream& os, const EnPassantCase& c) { return os << c.Field; }

class EnPassantField : public testing::TestWithParam<EnPassantCase> {};

// An unreadable en passant field is no error, in contrast to castling and placement: the analysis
// succeeds and EnPassant stays empty.
TEST_P(EnPassantField, ReadsTheSquareOrNothingWithoutFailing) {
    PgnFenModel fen(std::string("4k3/8/8/8/8/8/8/4K3 w - ") + GetParam().Field + " 0 1");
    fen.AnalyzePieces();
    EXPECT_EQ(fen.EnPassant(), GetParam().Square);
}

// Column letter first, in either case, then a row from 1 to 8; what follows is ignored, so "d6x"
// reads as D6. The row is not matched to the side to move: e3 is accepted with White to move.
INSTANTIATE_TEST_SUITE_P(Fields, EnPassantField,
                         testing::Values(EnPassantCase{"e3", PgnCoordinate(3, PgnColumns::E)},
                                         EnPassantCase{"E3", PgnCoordinate(3, PgnColumns::E)},
                                         EnPassantCase{"h6", PgnCoordinate(6, PgnColumns::H)},
                                         EnPassantCase{"d6x", PgnCoordinate(6, PgnColumns::D)},
                                         EnPassantCase{"-", std::nullopt}, EnPassantCase{"e9", std::nullopt},
                                         EnPassantCase{"e0", std::nullopt}, EnPassantCase{"x3", std::nullopt},
                                         EnPassantCase{"e", std::nullopt}, EnPassantCase{"3e", std::nullopt}));

class BadPlacement : public testing::TestWithParam<const char*> {};

// An unusable placement is refused at analysis, naming the placement, and leaves nothing half done.
TEST_P(BadPlacement, IsRefusedNamingThePlacement) {
    const std::string placement = GetParam();
    PgnFenModel fen(placement + " w - - 0 1");
    try {
        fen.AnalyzePieces();
        ADD_FAILURE() << placement << " accepted";
    } catch (const InvalidArgumentException& e) {
        // The expected text goes through Cut because one placement ends in a tab, which the
        // message shows as \x09.
        EXPECT_EQ(std::string(e.what()), "FEN pieces error: " + Cut(placement));
    }
    EXPECT_FALSE(fen.IsAnalyzed());
    // Must hold even when the fault sits in the last rank, after good ranks with a king have been
    // read.
    EXPECT_TRUE(fen.Pieces.empty());
}

// The first row has 3, 7 and 9 ranks, then eight with a closing slash, which also counts as one
// too many. Pieces and digits add up within a rank: "4K4" is 4 + 1 + 4 = 9 squares and "44K" is 4
// + 4 + 1 = 9.
INSTANTIATE_TEST_SUITE_P(Placements, BadPlacement,
                         testing::Values("8/8/8", "8/8/8/8/8/8/8", "8/8/8/8/8/8/8/8/8", "4k3/8/8/8/8/8/8/4K3/",
                                         // A character that is neither a digit nor a piece letter.
                                         "4k3/8/8/8/8/8/8/4X3", "4k3/8/8/8/8/8/8/4K2-", "4k3/8/8/8/8/8/8/4K2\t",
                                         // A rank of more than eight squares.
                                         "4k3/8/8/8/8/8/8/9", "4k3/8/8/8/8/8/8/4K4", "4k3/ppppppppp/8/8/8/8/8/4K3",
                                         "4k3/8/8/8/8/8/8/p7K", "4k3/8/8/8/8/8/8/K8", "4k3/8/8/8/8/8/8/44K"));

// "4k" fills only five squares and is taken as it is. In "0K07" a zero skips nothing, so the king
// lands on A1 and the 7 completes the rank.
TEST(PgnFenModelTest, ShortRanksAndZeroDigitsAreAccepted) {
    PgnFenModel fen("4k/8/8/8/8/8/8/0K07 w - - 0 1");
    fen.AnalyzePieces();
    ASSERT_EQ(fen.Pieces.size(), 2u);
    EXPECT_EQ(fen.Pieces[1].first, PgnCoordinate(1, PgnColumns::A));
}

} // namespace
} // namespace zodi

namespace zodi {
namespace {

// Quoted input is safe to print: controls, bytes that are not UTF-8 and the backslash are escaped,
// well-formed UTF-8 stays, and a long text is cut after 80 characters.
TEST(QuotedInput, EscapesWhatATerminalWouldActOnOrCouldNotShow) {
    // The C1 literal is split in two because a hex escape would otherwise swallow the digit 1
    // after it. The last text has 79 + 3 + 4 = 86 bytes: the three-byte chess sign in 80th place
    // is kept whole, and the total in brackets counts bytes.
    const struct {
        std::string Text, Shown;
    } cases[] = {
        {"8/8/8 w - - 0 1", "8/8/8 w - - 0 1"},
        {"a\tb\nc\x7f\x1b[2J", "a\\x09b\\x0ac\\x7f\\x1b[2J"},
        {"back\\slash", "back\\\\slash"},
        {"K\xc3\xa9 \xe2\x99\x94 \xf0\x9f\x98\x80", "K\xc3\xa9 \xe2\x99\x94 \xf0\x9f\x98\x80"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"cut \xe2\x99", "cut \\xe2\\x99"},               // a sequence that stops short
        {"\xc0\x80 \xed\xa0\x80", "\\xc0\\x80 \\xed\\xa0\\x80"}, // overlong, surrogate
        {"\xc2\x9b" "1m", "\\xc2\\x9b1m"},                 // C1 control
        {std::string(79, 'a') + "\xe2\x99\x94tail", std::string(79, 'a') + "\xe2\x99\x94... (86 characters)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        EXPECT_EQ(Cut(c.Text), c.Shown);
        EXPECT_EQ(Quote(c.Text), "'" + c.Shown + "'");
    }
}

} // namespace
} // namespace zodi
