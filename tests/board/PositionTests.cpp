// Loading a FEN: malformed text and positions that no game can reach are refused with one line that
// names the failing field, and the board is left empty.

#include <gtest/gtest.h>

#include <string>

#include "BoardTestSupport.h"
#include "core/Errors.h"

namespace zodi {
namespace {

// Checks how a board answers a FEN it must refuse. Each row of the table pairs a text with the
// exact message expected, and the parameterized test loads it over a good position, which has to
// come through unchanged. Setting the pieces directly is tested apart, since there a refusal has
// to leave no piece. The last test loads positions close to the refused ones, so that the checks
// do not turn away what a game can reach.
struct FenErrorCase {
    std::string Fen;
    std::string Message;
};

// GoogleTest prints a parameter through this operator. The cut at 80 characters keeps the overlong
// row short; substr takes shorter texts whole.
std::ostream& operator<<(std::ostream& os, const FenErrorCase& c) { return os << c.Fen.substr(0, 80); }

class FenError : public testing::TestWithParam<FenErrorCase> {};

TEST_P(FenError, IsRefusedWithOneLineNamingTheField) {
    const FenErrorCase& c = GetParam();
    BoardVM board;
    // A loaded position first, so that a refused load which cleared the board or placed some of
    // its pieces would change the snapshot below.
    test::Load(board, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    const std::string before = test::Snapshot(board);
    try {
        test::Load(board, c.Fen);
        ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
        // Only the text counts, not the exception's type. Message is a std::string, so characters
        // are compared and not pointers.
        EXPECT_EQ(e.what(), c.Message);
    }
    EXPECT_EQ(test::Snapshot(board), before);
    EXPECT_EQ(board.ActivePlayer, PgnPlayer::White);
}

// Set up on its own, as a puzzle does after its reset, a refused position leaves no piece behind.
TEST(FenError, SetPiecesLeavesTheBoardEmpty) {
    BoardVM board;
    // The rook on e1 checks the king on e8 along the open e-file although White is to move, which
    // is the one fault. The square d6 fits the pawn on d5, so the en passant field is no reason
    // for the refusal.
    PgnFenModel fen("4k3/8/8/3p4/8/8/8/4R1K1 w - d6 0 1");
    // Outside EXPECT_THROW, because the text is well formed: the refusal has to come from
    // SetPieces.
    fen.AnalyzePieces();
    EXPECT_THROW(board.SetPieces(fen), UnreachablePositionException);
    EXPECT_EQ(test::Snapshot(board), "");
    EXPECT_FALSE(board.InitialEnPassant());
}

// 30 characters of a good FEN and 300 of filling make 330, over the limit of 256. The quoted 80
// are the good part and 50 of the filling.
const std::string kLong = "4k3/8/8/8/8/8/8/4K3 w - - 0 1 " + std::string(300, 'x');

// A row of the board must add up to eight squares: 4K4 gives 4 + 1 + 4 = 9. The en passant rows
// each break another condition with White to move: d3 is on the wrong row, d5 is empty, d6 is
// occupied, d7 is occupied, or the pawn on d5 is White's.
INSTANTIATE_TEST_SUITE_P(
    Positions, FenError,
    testing::Values(
        // Malformed text.
        FenErrorCase{"4k3/8/8/8/8/8/8/4K3 w - -", "FEN needs six fields: '4k3/8/8/8/8/8/8/4K3 w - -'"},
        FenErrorCase{"4k3/8/8/8/8/8/8/4K3 w - - x 1", "FEN halfmove clock error: The input string 'x' was not in a "
                                                      "correct format. in '4k3/8/8/8/8/8/8/4K3 w - - x 1'"},
        FenErrorCase{"4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999",
                     "FEN fullmove number error: Value was either too large or too small for an Int32: '99999999999' "
                     "in '4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999'"},
        FenErrorCase{"4k3/8/8/8/8/8/4K3 w - - 0 1", "FEN pieces error: 4k3/8/8/8/8/8/4K3"},
        FenErrorCase{"4k3/8/8/8/8/8/8/4K2Z w - - 0 1", "FEN pieces error: 4k3/8/8/8/8/8/8/4K2Z"},
        FenErrorCase{"4k3/8/8/8/8/8/8/4K4 w - - 0 1", "FEN pieces error: 4k3/8/8/8/8/8/8/4K4"},
        FenErrorCase{"4k3/8/8/8/8/8/8/4K3 w KX - 0 1", "FEN castling error: 'KX' is neither - nor letters of KQkq"},
        FenErrorCase{"4k3/8/8/8/8/8/8/4K3 x - - 0 1",
                     "FEN active colour error: the side to move is neither w nor b in '4k3/8/8/8/8/8/8/4K3 x - - 0 1'"},
        FenErrorCase{kLong, "FEN error: longer than 256 characters: '" + kLong.substr(0, 80) + "... (330 characters)'"},
        // Kings: one of each colour.
        FenErrorCase{"8/8/8/8/8/8/8/4K3 w - - 0 1", "FEN pieces error: no black king in '8/8/8/8/8/8/8/4K3 w - - 0 1'"},
        FenErrorCase{"4k3/8/8/8/8/8/8/8 b - - 0 1", "FEN pieces error: no white king in '4k3/8/8/8/8/8/8/8 b - - 0 1'"},
        FenErrorCase{"4k3/8/8/8/8/8/8/K3K3 w - - 0 1",
                     "FEN pieces error: more than one white king in '4k3/8/8/8/8/8/8/K3K3 w - - 0 1'"},
        FenErrorCase{"k3k3/8/8/8/8/8/8/4K3 w - - 0 1",
                     "FEN pieces error: more than one black king in 'k3k3/8/8/8/8/8/8/4K3 w - - 0 1'"},
        // Pawns never stand on the first or last row.
        FenErrorCase{"4k3/8/8/8/8/8/8/P3K3 w - - 0 1",
                     "FEN pieces error: a pawn on the first or last row in '4k3/8/8/8/8/8/8/P3K3 w - - 0 1'"},
        FenErrorCase{"4k2p/8/8/8/8/8/8/4K3 w - - 0 1",
                     "FEN pieces error: a pawn on the first or last row in '4k2p/8/8/8/8/8/8/4K3 w - - 0 1'"},
        // The side that has just moved cannot be in check.
        FenErrorCase{"4k3/8/8/8/8/8/8/4R1K1 w - - 0 1",
                     "FEN pieces error: Black, not to move, is in check in '4k3/8/8/8/8/8/8/4R1K1 w - - 0 1'"},
        FenErrorCase{"4k3/8/8/8/8/8/3p4/4K3 b - - 0 1",
                     "FEN pieces error: White, not to move, is in check in '4k3/8/8/8/8/8/3p4/4K3 b - - 0 1'"},
        // An en-passant square behind the pawn that has just made its double step, both squares empty.
        FenErrorCase{"4k3/8/8/3pP3/8/8/8/4K3 w - d3 0 1",
                     "FEN en passant error: the last move cannot have made this square in "
                     "'4k3/8/8/3pP3/8/8/8/4K3 w - d3 0 1'"},
        FenErrorCase{"4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1",
                     "FEN en passant error: the last move cannot have made this square in "
                     "'4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1'"},
        FenErrorCase{"4k3/8/3n4/3pP3/8/8/8/4K3 w - d6 0 1",
                     "FEN en passant error: the last move cannot have made this square in "
                     "'4k3/8/3n4/3pP3/8/8/8/4K3 w - d6 0 1'"},
        FenErrorCase{"4k3/3n4/8/3pP3/8/8/8/4K3 w - d6 0 1",
                     "FEN en passant error: the last move cannot have made this square in "
                     "'4k3/3n4/8/3pP3/8/8/8/4K3 w - d6 0 1'"},
        FenErrorCase{"4k3/8/8/3PP3/8/8/8/4K3 w - d6 0 1",
                     "FEN en passant error: the last move cannot have made this square in "
                     "'4k3/8/8/3PP3/8/8/8/4K3 w - d6 0 1'"}));

TEST(FenError, PositionsAGameCanReachLoad) {
    // The e3 square loads though no black pawn stands on d4 or f4 to use it: the double step is
    // enough. The position with the pawn on d2 is refused above with Black to move. In the last
    // one the rook on a1 and the bishop on b4 both attack e1.
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
                            "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "4k3/8/8/8/8/8/8/R3K3 b - - 0 1",
                            // The side to move may be in check, even twice.
                            "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "4k3/8/8/8/1b6/8/8/r3K3 w - - 0 1"}) {
        BoardVM board;
        EXPECT_NO_THROW(test::Load(board, fen)) << fen;
    }
}

} // namespace
} // namespace zodi
