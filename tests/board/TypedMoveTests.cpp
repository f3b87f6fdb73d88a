// Moves as a player types them, read against the position's legal moves.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "BoardTestSupport.h"
#include "board/TypedMove.h"

namespace zodi {
namespace {

// White: king e1 with both rooks unmoved (O-O is legal; O-O-O is not, the knight on c3 guards d1),
// queen d3, pawns b2, e7 (before f8 to take and e8 to step) and f2. Black: king h8, rooks f8 and h5,
// knights c3 and g6.
constexpr const char* kMain = "5r1k/4P3/6n1/7r/8/2nQ4/1P3P2/R3K2R w KQ - 0 1";
// Two rooks that reach d1.
constexpr const char* kRooks = "4k3/8/8/8/8/8/4K3/R6R w - - 0 1";
// A bishop on d2 and a pawn on b2 that both take on c3.
constexpr const char* kBishopAndPawn = "4k3/8/8/8/8/2n5/1P1B4/4K3 w - - 0 1";
// The knight on e2 shields its king from the rook on e7.
constexpr const char* kPinned = "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1";
// After 1. e4, Black to move.
constexpr const char* kBlack = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

const char* ObstacleName(TypedMove::Obstacle why) {
    switch (why) {
    case TypedMove::Obstacle::None: return "none";
    case TypedMove::Obstacle::NoPiece: return "no piece";
    case TypedMove::Obstacle::OtherSide: return "other side";
    case TypedMove::Obstacle::CannotGo: return "cannot go";
    case TypedMove::Obstacle::KingExposed: return "king exposed";
    case TypedMove::Obstacle::CannotCastle: return "cannot castle";
    case TypedMove::Obstacle::NoPromotion: return "no promotion";
    }
    return "?";
}

// What was read, in a line: "h1h2", "e7f8q"; "unreadable"; "cannot go Q h7" (why, kind, from, to);
// "either Rad1 Rhd1" (and "mixed" when the moves are of different kinds).
std::string Read(const char* fen, const char* typed) {
    BoardVM board(BoardVM::Detached{});
    test::Load(board, fen);
    const std::string before = test::Snapshot(board);
    const TypedMove read = ReadTypedMove(board, typed);
    EXPECT_EQ(test::Snapshot(board), before) << typed << " changed the board";
    switch (read.Result) {
    case TypedMove::Outcome::Move: {
        std::string text = read.Move.Source.ToSan() + read.Move.Destination.ToSan();
        if (read.Move.Promotion)
            text += static_cast<char>(std::tolower(Letter(*read.Move.Promotion)));
        return text;
    }
    case TypedMove::Outcome::Unreadable: return "unreadable";
    case TypedMove::Outcome::NoMove: {
        std::string text = ObstacleName(read.Why);
        if (read.Kind)
            text += std::string(" ") + Letter(*read.Kind);
        if (read.From)
            text += " from " + read.From->ToSan();
        if (read.To)
            text += " " + read.To->ToSan();
        return text;
    }
    case TypedMove::Outcome::Ambiguous: {
        std::string text = "either";
        for (const std::string& san : read.Alternatives)
            text += " " + san;
        return read.SameKind ? text : text + " mixed";
    }
    }
    return "?";
}

struct Case {
    const char* Fen;
    const char* Typed;
    const char* Expected;
};

class TypedMoves : public testing::TestWithParam<Case> {};

TEST_P(TypedMoves, AreReadAgainstTheLegalMoves) {
    EXPECT_EQ(Read(GetParam().Fen, GetParam().Typed), GetParam().Expected) << GetParam().Typed;
}

INSTANTIATE_TEST_SUITE_P(
    Played, TypedMoves,
    testing::Values(
        // SAN as written, in any case, with and without its marks
        Case{kMain, "Rh2", "h1h2"}, Case{kMain, "rh2", "h1h2"}, Case{kMain, "RH2", "h1h2"},
        Case{kMain, "Rxh5", "h1h5"}, Case{kMain, "rh5", "h1h5"}, Case{kMain, "Rxh5#", "h1h5"},
        Case{kMain, "Rxh5+!?", "h1h5"}, Case{kMain, " Qxc3 ", "d3c3"}, Case{kMain, "qc3", "d3c3"},
        // more disambiguation than the move needs
        Case{kMain, "Rad1", "a1d1"}, Case{kMain, "Ra1b1", "a1b1"}, Case{kMain, "R1b1", "a1b1"},
        // pawns: steps, captures with or without the x, promotions with or without "="
        Case{kMain, "b4", "b2b4"}, Case{kMain, "B4", "b2b4"}, Case{kMain, "bxc3", "b2c3"}, Case{kMain, "Pb3", "b2b3"},
        Case{kMain, "exf8=Q", "e7f8q"}, Case{kMain, "exf8q", "e7f8q"}, Case{kMain, "ef8N", "e7f8n"},
        Case{kMain, "e8=r+", "e7e8r"}, Case{kMain, "E8B", "e7e8b"},
        // a promotion without its piece: the move, its piece still to be chosen
        Case{kMain, "exf8", "e7f8"}, Case{kMain, "e8", "e7e8"},
        // castling in letters or digits, any case
        Case{kMain, "O-O", "e1g1"}, Case{kMain, "0-0", "e1g1"}, Case{kMain, "o-o", "e1g1"},
        // the two squares, with or without a sign between
        Case{kMain, "h1h2", "h1h2"}, Case{kMain, "h1-h2", "h1h2"}, Case{kMain, "H1 H2", "h1h2"},
        Case{kMain, "h1xh5", "h1h5"}, Case{kMain, "e7-f8=Q", "e7f8q"}, Case{kMain, "e1g1", "e1g1"},
        // a capital B is the bishop; a small b with an x is the pawn's file
        Case{kBishopAndPawn, "Bc3", "d2c3"}, Case{kBishopAndPawn, "Bxc3", "d2c3"},
        Case{kBishopAndPawn, "bxc3", "b2c3"},
        // a capital B before a rank is the bishop's, as the board writes it; without a bishop, two squares
        Case{kBishopAndPawn, "B2c3", "d2c3"}, Case{kBishopAndPawn, "B2B3", "b2b3"},
        // the side to move is Black's
        Case{kBlack, "nf6", "g8f6"}, Case{kBlack, "e5", "e7e5"}, Case{kBlack, "Nc6", "b8c6"}));

INSTANTIATE_TEST_SUITE_P(
    Refused, TypedMoves,
    testing::Values(
        Case{kMain, "Zz9", "unreadable"}, Case{kMain, "", "unreadable"}, Case{kMain, "e9", "unreadable"},
        Case{kMain, "Rh2h", "unreadable"}, Case{kMain, "O-O-O-O", "unreadable"}, Case{kMain, "e8=K", "unreadable"},
        Case{kMain, "Qh7", "cannot go Q h7"}, Case{kMain, "Bc4", "no piece B c4"}, Case{kMain, "e4", "cannot go P e4"},
        Case{kMain, "b3=Q", "no promotion P b3"}, Case{kMain, "O-O-O", "cannot castle"},
        Case{kMain, "c2c3", "no piece from c2 c3"}, Case{kMain, "c3d1", "other side N from c3 d1"},
        Case{kMain, "a1b2", "cannot go R from a1 b2"}, Case{kPinned, "Nc3", "king exposed N from e2 c3"},
        Case{kPinned, "e2c3", "king exposed N from e2 c3"}, Case{kBlack, "Nc3", "cannot go N c3"},
        // several moves fit: each is written so that it names one
        Case{kRooks, "Rd1", "either Rad1 Rhd1"}, Case{kRooks, "r1d1", "either Rad1 Rhd1"},
        Case{kBishopAndPawn, "bc3", "either Bxc3 bxc3 mixed"}));

TEST(TypedMoves, AnAlternativeOfferedNamesItsOwnMove) {
    for (const char* fen : {kRooks, kBishopAndPawn}) {
        BoardVM board(BoardVM::Detached{});
        test::Load(board, fen);
        const TypedMove ambiguous = ReadTypedMove(board, fen == kRooks ? "Rd1" : "bc3");
        ASSERT_EQ(ambiguous.Alternatives.size(), 2u);
        std::vector<std::string> moves;
        for (const std::string& san : ambiguous.Alternatives) {
            const TypedMove read = ReadTypedMove(board, san);
            ASSERT_EQ(read.Result, TypedMove::Outcome::Move) << san;
            moves.push_back(read.Move.Source.ToSan());
        }
        EXPECT_NE(moves[0], moves[1]);
    }
}

TEST(TypedSquares, AreReadAloneAfterAPieceOrAsTheLastOfTwo) {
    const auto square = [](const char* typed) {
        const auto read = ReadTypedSquare(typed);
        return read ? read->ToSan() : std::string("none");
    };
    EXPECT_EQ(square("c2"), "c2");
    EXPECT_EQ(square("C2 "), "c2");
    EXPECT_EQ(square("Nc2"), "c2");
    EXPECT_EQ(square("qd4"), "d4");
    EXPECT_EQ(square("a1-c2"), "c2");
    EXPECT_EQ(square("c9"), "none");
    EXPECT_EQ(square("zz"), "none");
    EXPECT_EQ(square(""), "none");
    EXPECT_EQ(square("c2c"), "none");
}

} // namespace
} // namespace zodi
