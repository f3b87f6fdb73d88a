/*
 * Checks how a PgnMoveModel is read from a chunk of PGN move text. A table of SanCase rows feeds
 * one parameterised test, which compares the model's fields with the row and looks at the reply
 * behind CounterMove only for its text, colour and number. Separate tests cover the reply's
 * further fields, the default-constructed move, the exception type for malformed text and the
 * exact message it carries. The tests share no state, so they can run in any order.
 */
#include "notation/PgnMoveModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Errors.h"

namespace zodi {
namespace {

// What a chunk reads as; a reply is described by its command and colour.
struct SanCase {
    // Chunk and Command have no useful default, so a row gives both and then only what differs
    // from an empty move. A field left out is still compared, as unset or false.
    const char* Chunk;
    // The move's own text without number, dots, result or reply: "2. Qe7# 1-0" gives "Qe7#", with
    // the mate sign kept.
    const char* Command;
    // Stays 0 for a chunk without a move number, such as "0-0-0+".
    int MovementIndex = 0;
    // Goes with three dots after the number, as in "2... Qh4# 0-1". The piece is expected in the
    // same colour and the reply in the opposite one.
    bool IsBlack = false;
    std::optional<PgnChessPiece> Piece = std::nullopt;
    std::optional<PgnCoordinate> Destination = std::nullopt;
    std::optional<PgnColumns> SourceColumn = std::nullopt;
    std::optional<int> SourceRow = std::nullopt;
    bool IsCapture = false;
    bool IsCheck = false;
    bool IsCheckMate = false;
    std::optional<PgnChessPiece> PromotesTo = std::nullopt;
    // Rows that castle leave Piece and Destination empty, so the test also demands that the model
    // sets neither of them.
    std::optional<PgnCastling> Castling = std::nullopt;
    // PgnPlayer::None is the draw "1/2-1/2" and differs from nullopt, which means that the chunk
    // holds no result.
    std::optional<PgnPlayer> Result = std::nullopt;
    // Null means that no reply may be read, not that the reply goes unchecked.
    const char* Reply = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the chunk for a failing row;
// without it the report would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const SanCase& c) { return os << '"' << c.Chunk << '"'; }

constexpr auto K = PgnChessPiece::King;
constexpr auto Q = PgnChessPiece::Queen;
constexpr auto R = PgnChessPiece::Rook;
// Bishop here; the b column is written PgnColumns::B in the table, so the two do not clash.
constexpr auto B = PgnChessPiece::Bishop;
constexpr auto N = PgnChessPiece::Knight;
constexpr auto P = PgnChessPiece::Pawn;

// The row goes first and then the column, both counted from 1: "e4" gives '4' - '0' = 4 and 'e' -
// 'a' + 1 = 5. The square has to be a lower-case letter followed by a digit.
PgnCoordinate At(const char* square) { return PgnCoordinate(square[1] - '0', square[0] - 'a' + 1); }

class SanChunk : public testing::TestWithParam<SanCase> {};

TEST_P(SanChunk, ReadsEveryField) {
    const SanCase& c = GetParam();
    const PgnMoveModel move(c.Chunk);
    EXPECT_EQ(move.Command(), c.Command);
    EXPECT_EQ(move.MovementIndex, c.MovementIndex);
    EXPECT_EQ(move.IsBlack, c.IsBlack);
    // Fatal on a mismatch, because the block below reads *c.Piece once the model has a piece.
    ASSERT_EQ(move.Piece.has_value(), c.Piece.has_value());
    if (move.Piece) {
        EXPECT_EQ(move.Piece->Piece, *c.Piece);
        EXPECT_EQ(move.Piece->IsBlack, c.IsBlack);
    }
    // Optionals compare as a whole: two empty ones are equal, and an empty one never equals a set
    // one, so no has_value check is needed here.
    EXPECT_EQ(move.DestinationTile, c.Destination);
    EXPECT_EQ(move.SourceColumn, c.SourceColumn);
    EXPECT_EQ(move.SourceRow, c.SourceRow);
    EXPECT_EQ(move.IsCapture, c.IsCapture);
    EXPECT_EQ(move.IsCheck, c.IsCheck);
    EXPECT_EQ(move.IsCheckMate, c.IsCheckMate);
    EXPECT_EQ(move.PromotesTo, c.PromotesTo);
    EXPECT_EQ(move.Castling, c.Castling);
    EXPECT_EQ(move.Result, c.Result);
    if (!c.Reply) {
        // The streamed text is evaluated only when the expectation fails, which is just when
        // CounterMove can be followed.
        EXPECT_FALSE(move.CounterMove) << move.CounterMove->Command();
        return;
    }
    // Fatal, since the reply is dereferenced on the next line.
    ASSERT_TRUE(move.CounterMove);
    const PgnMoveModel& reply = *move.CounterMove;
    EXPECT_EQ(reply.Command(), c.Reply);
    EXPECT_EQ(reply.IsBlack, !c.IsBlack);
    // The number belongs to the first move alone: in "12. Rd1 Kc7" the move has 12 and the reply
    // keeps 0.
    EXPECT_EQ(reply.MovementIndex, 0);
    // A castling reply such as "O-O" has no piece whose colour could be compared.
    if (reply.Piece) {
        EXPECT_EQ(reply.Piece->IsBlack, !c.IsBlack);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Chunks, SanChunk,
    testing::Values(
        SanCase{.Chunk = "1. e4 e5", .Command = "e4", .MovementIndex = 1, .Piece = P, .Destination = At("e4"),
                .Reply = "e5"},
        SanCase{.Chunk = "2. Qe7# 1-0", .Command = "Qe7#", .MovementIndex = 2, .Piece = Q,
                .Destination = At("e7"), .IsCheckMate = true, .Result = PgnPlayer::White},
        SanCase{.Chunk = "3. Qh5#", .Command = "Qh5#", .MovementIndex = 3, .Piece = Q, .Destination = At("h5"),
                .IsCheckMate = true},
        SanCase{.Chunk = "2... Qh4# 0-1", .Command = "Qh4#", .MovementIndex = 2, .IsBlack = true, .Piece = Q,
                .Destination = At("h4"), .IsCheckMate = true, .Result = PgnPlayer::Black},
        SanCase{.Chunk = "5. Qg7# 1/2-1/2", .Command = "Qg7#", .MovementIndex = 5, .Piece = Q,
                .Destination = At("g7"), .IsCheckMate = true, .Result = PgnPlayer::None},
        SanCase{.Chunk = "1... Nf6 f3", .Command = "Nf6", .MovementIndex = 1, .IsBlack = true, .Piece = N,
                .Destination = At("f6"), .Reply = "f3"},
        SanCase{.Chunk = "4... Qxe7+ Kf2", .Command = "Qxe7+", .MovementIndex = 4, .IsBlack = true, .Piece = Q,
                .Destination = At("e7"), .IsCapture = true, .IsCheck = true, .Reply = "Kf2"},
        SanCase{.Chunk = "1. Nbd2", .Command = "Nbd2", .MovementIndex = 1, .Piece = N, .Destination = At("d2"),
                .SourceColumn = PgnColumns::B},
        SanCase{.Chunk = "1. R1e2", .Command = "R1e2", .MovementIndex = 1, .Piece = R, .Destination = At("e2"),
                .SourceRow = 1},
        SanCase{.Chunk = "1. Qh4xe1+", .Command = "Qh4xe1+", .MovementIndex = 1, .Piece = Q,
                .Destination = At("e1"), .SourceColumn = PgnColumns::H, .SourceRow = 4, .IsCapture = true,
                .IsCheck = true},
        SanCase{.Chunk = "1. bxc3", .Command = "bxc3", .MovementIndex = 1, .Piece = P, .Destination = At("c3"),
                .SourceColumn = PgnColumns::B, .IsCapture = true},
        SanCase{.Chunk = "1. Bxc3", .Command = "Bxc3", .MovementIndex = 1, .Piece = B, .Destination = At("c3"),
                .IsCapture = true},
        SanCase{.Chunk = "1. e8=Q+", .Command = "e8=Q+", .MovementIndex = 1, .Piece = P, .Destination = At("e8"),
                .IsCheck = true, .PromotesTo = Q},
        SanCase{.Chunk = "7... dxe1=N# 0-1", .Command = "dxe1=N#", .MovementIndex = 7, .IsBlack = true,
                .Piece = P, .Destination = At("e1"), .SourceColumn = PgnColumns::D, .IsCapture = true,
                .IsCheckMate = true, .PromotesTo = N, .Result = PgnPlayer::Black},
        SanCase{.Chunk = "1. O-O-O", .Command = "O-O-O", .MovementIndex = 1, .Castling = PgnCastling::Queenside},
        SanCase{.Chunk = "1. O-O-O+", .Command = "O-O-O+", .MovementIndex = 1, .IsCheck = true,
                .Castling = PgnCastling::Queenside},
        SanCase{.Chunk = "1. 0-0", .Command = "0-0", .MovementIndex = 1, .Castling = PgnCastling::Kingside},
        SanCase{.Chunk = "1. Qe2 O-O", .Command = "Qe2", .MovementIndex = 1, .Piece = Q, .Destination = At("e2"),
                .Reply = "O-O"},
        // Digits without a dot are no move number.
        SanCase{.Chunk = "1. Qe2 0-0", .Command = "Qe2", .MovementIndex = 1, .Piece = Q, .Destination = At("e2"),
                .Reply = "0-0"},
        SanCase{.Chunk = "0-0-0+", .Command = "0-0-0+", .IsCheck = true, .Castling = PgnCastling::Queenside},
        SanCase{.Chunk = "  Kd7  ", .Command = "Kd7", .Piece = K, .Destination = At("d7")},
        // Numbers of more than one digit, with or without the space after the dots.
        SanCase{.Chunk = "12. Rd1 Kc7", .Command = "Rd1", .MovementIndex = 12, .Piece = R,
                .Destination = At("d1"), .Reply = "Kc7"},
        SanCase{.Chunk = "103... Kc7 Rd1", .Command = "Kc7", .MovementIndex = 103, .IsBlack = true, .Piece = K,
                .Destination = At("c7"), .Reply = "Rd1"},
        SanCase{.Chunk = "1.e4", .Command = "e4", .MovementIndex = 1, .Piece = P, .Destination = At("e4")},
        // A result after a move without a mate sign ends the move.
        SanCase{.Chunk = "2. Qe7+ 1-0", .Command = "Qe7+", .MovementIndex = 2, .Piece = Q,
                .Destination = At("e7"), .IsCheck = true, .Result = PgnPlayer::White},
        SanCase{.Chunk = "10. Qe7 0-1", .Command = "Qe7", .MovementIndex = 10, .Piece = Q,
                .Destination = At("e7"), .Result = PgnPlayer::Black},
        SanCase{.Chunk = "1. e4 e5 ", .Command = "e4", .MovementIndex = 1, .Piece = P, .Destination = At("e4"),
                .Reply = "e5"}));
// clang-format on

TEST(PgnMoveModelTest, ReplyCarriesItsOwnFields) {
    // The table compares only a reply's text, colour and number, so its castling, check, mate and
    // square are tested here.
    const PgnMoveModel move("1. Qe2 O-O-O+");
    ASSERT_TRUE(move.CounterMove);
    const PgnMoveModel& reply = *move.CounterMove;
    EXPECT_EQ(reply.Castling, PgnCastling::Queenside);
    EXPECT_TRUE(reply.IsCheck);
    EXPECT_TRUE(reply.IsBlack);
    EXPECT_FALSE(reply.Piece);
    EXPECT_FALSE(reply.DestinationTile);

    // Castling written with zeros has to read the same as with letters, also in second place,
    // where "0-0-0" could be taken for a number or a result.
    const PgnMoveModel zeros("1. Qe2 0-0-0");
    ASSERT_TRUE(zeros.CounterMove);
    EXPECT_EQ(zeros.CounterMove->Castling, PgnCastling::Queenside);
    EXPECT_TRUE(zeros.CounterMove->IsBlack);

    // A reply to Black's move is White's, hence the false for IsBlack in the expected knight.
    const PgnMoveModel black("3... Nf6 Nxe5#");
    ASSERT_TRUE(black.CounterMove);
    EXPECT_EQ(black.CounterMove->Piece, PgnChessPieceModel(PgnChessPiece::Knight, false));
    EXPECT_EQ(black.CounterMove->DestinationTile, At("e5"));
    EXPECT_TRUE(black.CounterMove->IsCheckMate);
}

TEST(PgnMoveModelTest, EmptyMoveHasNothingSet) {
    const PgnMoveModel move;
    EXPECT_EQ(move.Command(), "");
    // Joined with ||, so a single set field fails the line, though the report does not tell which
    // one.
    EXPECT_FALSE(move.Piece || move.DestinationTile || move.Castling || move.CounterMove || move.Result);
    EXPECT_FALSE(move.IsBlack || move.IsCheck || move.IsCheckMate || move.IsCapture);
}

TEST(PgnMoveModelTest, MalformedChunksFailByKind) {
    // No square, or a row off the board: the coordinate's range failure.
    for (const char* chunk : {"1. e9", "1. Ne0", "1. N", "1.", "1. Nbcd12", "1. e4 2"})
        EXPECT_THROW(PgnMoveModel{chunk}, ArgumentOutOfRangeException) << chunk;
    // Not a column letter where one is expected.
    for (const char* chunk : {"1. Ni4", "1. N44", "1. e4!", "1. e4 Zz4"})
        EXPECT_THROW(PgnMoveModel{chunk}, InvalidArgumentException) << chunk;
    // Not a digit where a row is expected.
    for (const char* chunk : {"1. Nee", "1. Nbdd", "1. Nbxdd"})
        EXPECT_THROW(PgnMoveModel{chunk}, FormatException) << chunk;
}

TEST(PgnMoveModelTest, MalformedChunksNameTheMoveInTheirMessage) {
    struct Case {
        const char* Chunk;
        // The whole expected text. It quotes the failing move without its number, and for a bad
        // reply only the reply: "1. e4 Zz4" reports 'Zz4'.
        const char* Message;
    };
    const Case cases[] = {
        {"1. e9", "Row can get values between 1 and 8: SAN move 'e9'"},
        {"1. N", "Row can get values between 1 and 8: SAN move 'N'"},
        {"1. Nbcd12", "Row can get values between 1 and 8: SAN move 'Nbcd12'"},
        {"1. Ni4", "SAN error: not a column letter: 'i' in 'Ni4'"},
        {"1. e4 Zz4", "SAN error: not a column letter: 'Z' in 'Zz4'"},
        {"1. O-Oz4", "SAN error: not a column letter: 'z' in 'O-Oz4'"},
        {"1. Nee", "SAN error: not a row digit: 'e' in 'Nee'"},
        {"1. Nbxdd", "SAN error: not a row digit: 'd' in 'Nbxdd'"},
        {"1. e8=K", "SAN error: not a promotion piece in 'e8=K'"},
        {"1. e8=", "SAN error: not a promotion piece in 'e8='"},
    };
    for (const Case& c : cases) {
        try {
            PgnMoveModel move(c.Chunk);
            // Reached only when the constructor did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.Chunk << " was read as " << move.Command();
        } catch (const std::exception& e) {
            // Caught by the common base, so only the text counts here; the exception types are
            // checked in the test above. EXPECT_STREQ compares characters, where EXPECT_EQ would
            // compare the two pointers.
            EXPECT_STREQ(e.what(), c.Message) << c.Chunk;
        }
    }
}

} // namespace
} // namespace zodi
