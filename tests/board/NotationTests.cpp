// The notation the board writes for a move, checked both ways: playing the move by its squares
// writes the text, and playing the parsed text makes the same move.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "board/BoardVMExtensions.h"
#include "board/MateAI.h"
#include "core/Errors.h"

namespace zodi {
namespace {

using test::Load;
using test::Snapshot;
using test::Sq;

// One move and its expected text. Promotion stays empty ({}) for a move that promotes nothing. San
// includes the check or mate sign, so "e8=Q+" and "e8=Q" would be different expectations.
struct SanCase {
    const char* Fen;
    const char* From;
    const char* To;
    std::optional<PgnChessPiece> Promotion;
    const char* San;
};

// GoogleTest prints a parameter through this operator when it names a failing case; the text and
// the position are enough to find the row in the table.
std::ostream& operator<<(std::ostream& os, const SanCase& c) { return os << c.San << " in " << c.Fen; }

class San : public testing::TestWithParam<SanCase> {};

// Plays the case on two boards set up from the same FEN, one by squares and one by text. The first
// proves what is written, the second that the text leads back to the same squares and the same
// final position.
TEST_P(San, IsWrittenByTheMoveAndPlaysTheSameMove) {
    const SanCase& c = GetParam();
    BoardVM bySquares;
    Load(bySquares, c.Fen);
    const HistoryEntry played = bySquares.MovePiece(Sq(c.From), Sq(c.To), c.Promotion);
    // ASSERT rather than EXPECT, because the next line dereferences the entry and a refused move
    // gives an empty one.
    ASSERT_TRUE(played);
    EXPECT_EQ(played->PgnCommand, c.San);

    BoardVM byText;
    Load(byText, c.Fen);
    int reported = 0;
    // Counts the notifications, so that a move played from text is known to be reported once,
    // neither skipped nor repeated by the way through the parser.
    byText.OnMovement = [&](const HistoryEntry&) { ++reported; };
    // The side to move is read before the move is played. It picks the number prefix of the chunk,
    // so Black's "Rad8" is parsed as "1... Rad8" and White's "e4" as "1. e4".
    const bool black = byText.ActivePlayer == PgnPlayer::Black;
    const PgnMoveModel move(std::string(black ? "1... " : "1. ") + c.San);
    const HistoryEntry replayed = byText.MovePiece(move);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(replayed->PgnCommand, c.San);
    EXPECT_EQ(replayed->SourceTile, Sq(c.From));
    EXPECT_EQ(replayed->DestinationTile, Sq(c.To));
    // The squares checked above cover just the moving piece. Comparing snapshots also covers side
    // effects such as the castling rook, the pawn taken en passant or the promoted piece.
    EXPECT_EQ(Snapshot(byText), Snapshot(bySquares));
    EXPECT_EQ(byText.History.size(), 1u);
}

// Short names for the Promotion column below. They are the four pieces a pawn may become; king and
// pawn are left out because no promotion yields them.
constexpr auto Q = PgnChessPiece::Queen;
constexpr auto R = PgnChessPiece::Rook;
constexpr auto B = PgnChessPiece::Bishop;
constexpr auto N = PgnChessPiece::Knight;

// The file is preferred to the rank, and both are written only if neither is enough. With knights
// on b8, f8 and b6 all reaching d7, the one on f8 has a file of its own (Nfd7), the one on b6
// shares its file but not its rank (N6d7), and the one on b8 shares both (Nb8d7). In the pinned
// case the bishop on d8 holds the knight on f6 against the king on h4, so plain Nd7 is enough for
// b8.
INSTANTIATE_TEST_SUITE_P(
    Moves, San,
    testing::Values(SanCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2", "e4", {}, "e4"},
                    SanCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "g1", "f3", {}, "Nf3"},
                    // Disambiguation by file, by rank, by both; a pinned rival does not count.
                    SanCase{"1N5k/8/5N2/8/8/8/8/4K3 w - - 0 1", "b8", "d7", {}, "Nbd7"},
                    SanCase{"1N5k/8/5N2/8/8/8/8/4K3 w - - 0 1", "f6", "d7", {}, "Nfd7"},
                    SanCase{"1N5k/8/1N6/8/8/8/8/4K3 w - - 0 1", "b8", "d7", {}, "N8d7"},
                    SanCase{"1N5k/8/1N6/8/8/8/8/4K3 w - - 0 1", "b6", "d7", {}, "N6d7"},
                    SanCase{"1N3N1k/8/1N6/8/8/8/8/4K3 w - - 0 1", "b8", "d7", {}, "Nb8d7"},
                    SanCase{"1N3N1k/8/1N6/8/8/8/8/4K3 w - - 0 1", "f8", "d7", {}, "Nfd7"},
                    SanCase{"1N3N1k/8/1N6/8/8/8/8/4K3 w - - 0 1", "b6", "d7", {}, "N6d7"},
                    SanCase{"1N1b4/8/5N2/8/7K/8/8/k7 w - - 0 1", "b8", "d7", {}, "Nd7"},
                    SanCase{"1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "h4", "e1", {}, "Qh4e1"},
                    SanCase{"1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "e4", "e1", {}, "Qee1"},
                    SanCase{"1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "h1", "e1", {}, "Q1e1"},
                    SanCase{"7k/8/8/8/8/4R3/8/K3R3 w - - 0 1", "e1", "e2", {}, "R1e2"},
                    SanCase{"7k/8/8/8/8/4R3/8/K3R3 w - - 0 1", "e3", "e2", {}, "R3e2"},
                    SanCase{"7k/8/8/8/8/4R3/8/K3R3 w - - 0 1", "e1", "d1", {}, "Rd1"},
                    SanCase{"r6r/8/8/8/8/8/6K1/2k5 b - - 0 1", "a8", "d8", {}, "Rad8"},
                    SanCase{"r6r/8/8/8/8/8/6K1/2k5 b - - 0 1", "h8", "d8", {}, "Rhd8"},
                    // Captures, en passant included.
                    SanCase{"1N5k/3r4/5N2/8/8/8/8/4K3 w - - 0 1", "b8", "d7", {}, "Nbxd7"},
                    SanCase{"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1", "d2", {}, "Kxd2"},
                    SanCase{"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5", {}, "exd5"},
                    SanCase{"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", {}, "exd6"},
                    SanCase{"8/2k5/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", {}, "exd6+"},
                    SanCase{"4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", "d4", "e3", {}, "dxe3"},
                    // Promotions, with captures and checks.
                    SanCase{"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", Q, "e8=Q+"},
                    SanCase{"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", R, "e8=R+"},
                    SanCase{"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", B, "e8=B"},
                    SanCase{"k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", N, "e8=N"},
                    SanCase{"k3r3/3P4/8/8/8/8/8/7K w - - 0 1", "d7", "e8", Q, "dxe8=Q+"},
                    SanCase{"k3r3/3P4/8/8/8/8/8/7K w - - 0 1", "d7", "e8", N, "dxe8=N"},
                    SanCase{"k3r3/3P4/8/8/8/8/8/7K w - - 0 1", "d7", "d8", Q, "d8=Q+"},
                    SanCase{"4k3/8/8/8/8/8/6p1/4K2R b - - 0 1", "g2", "h1", Q, "gxh1=Q+"},
                    // Castling on both sides, with check and with mate.
                    SanCase{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "g1", {}, "O-O"},
                    SanCase{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "c1", {}, "O-O-O"},
                    SanCase{"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "g8", {}, "O-O"},
                    SanCase{"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "c8", {}, "O-O-O"},
                    SanCase{"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1", "c1", {}, "O-O-O+"},
                    SanCase{"nb6/Ppp2ppp/brp5/prP5/1p1P4/1P2PPPP/B6R/2k1K2R w K - 0 1", "e1", "g1", {}, "O-O#"},
                    // Check, mate, and stalemate without a sign.
                    SanCase{"6k1/8/8/8/8/8/8/R5K1 w - - 0 1", "a1", "a8", {}, "Ra8+"},
                    SanCase{"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1", "a8", {}, "Ra8#"},
                    SanCase{"k7/8/8/2Q5/8/8/8/K7 w - - 0 1", "c5", "b6", {}, "Qb6"}));

// Notation read from a file is resolved against the legal moves of the position: it plays the one
// legal move it names, or is refused with a message naming it, the board unchanged.
struct ResolveCase {
    // Text has two meanings, chosen by From: the notation written back when From is set, the full
    // exception message when it is null. Chunk carries the move number, as in a game file, while
    // the messages quote the move without it.
    const char* Fen;
    const char* Chunk;
    const char* From; // null: refused
    const char* Text; // the board's notation of the move played, or the refusal
};

std::ostream& operator<<(std::ostream& os, const ResolveCase& c) { return os << c.Chunk << " in " << c.Fen; }

class SanAgainstThePosition : public testing::TestWithParam<ResolveCase> {};

// A refusal is tested through both entry points: ResolveMove throws with the reason, whereas
// MovePiece returns an empty entry for the same move. An accepted move is checked by its source
// square and by the text the board writes for it.
TEST_P(SanAgainstThePosition, PlaysTheOneLegalMoveItNamesOrIsRefused) {
    const ResolveCase& c = GetParam();
    BoardVM board;
    Load(board, c.Fen);
    const std::string before = Snapshot(board);
    const PgnMoveModel move(c.Chunk);
    if (!c.From) {
        try {
            (void)board.ResolveMove(move);
            // Reached only if ResolveMove returns normally. Without this line a wrongly accepted
            // move would skip the catch block and its message check unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const IllegalMoveException& e) {
            EXPECT_STREQ(e.what(), c.Text);
        }
        // Must come back empty instead of throwing; an exception escaping here would fail the
        // test. The snapshot and the history then show that neither call left a trace.
        EXPECT_FALSE(board.MovePiece(move));
        EXPECT_EQ(Snapshot(board), before);
        EXPECT_TRUE(board.History.empty());
        return;
    }
    const HistoryEntry entry = board.MovePiece(move);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->SourceTile, Sq(c.From));
    EXPECT_EQ(entry->PgnCommand, c.Text);
}

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The queen on c7 pins the rook on b7 to the king on a7, so only the rooks on b5 and c6 may take
// on b6. That makes "Rbxb6" unambiguous although two rooks stand on the b file, and "R7xb6"
// illegal.
constexpr const char* kPinnedRook = "8/KRq5/1nR5/1R6/8/8/8/7k w - - 0 1";
// White may castle king side only and Black queen side only, so mixing up colours or sides turns
// an accepted case into a refused one.
constexpr const char* kOneSideEach = "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1";

// Some spellings differ from what is written back: "0-0-0" with zeros is accepted and becomes
// "O-O-O". "Kg1" is refused even where O-O is legal, since castling has to be named as castling.
// With a rook on f2, F1 is attacked, which stops O-O but leaves O-O-O. In the ambiguous cases the
// message lists the source on the lower rank first: b5 before c6, f6 before b8.
INSTANTIATE_TEST_SUITE_P(
    Moves, SanAgainstThePosition,
    testing::Values(
        ResolveCase{kStart, "1. Nd2", nullptr, "SAN move 'Nd2' is not a legal move of White in this position"},
        ResolveCase{kStart, "1. Nc3", "b1", "Nc3"},
        ResolveCase{kStart, "1. O-O", nullptr, "SAN move 'O-O' is not a legal move of White in this position"},
        ResolveCase{kStart, "1. a3=Q", nullptr, "SAN move 'a3=Q' is not a legal move of White in this position"},
        ResolveCase{kStart, "1. a3", "a2", "a3"},
        // Castling needs its right, an empty path and no attacked square on the king's way.
        ResolveCase{"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", "1. O-O", nullptr,
                    "SAN move 'O-O' is not a legal move of White in this position"},
        ResolveCase{kOneSideEach, "1. O-O", "e1", "O-O"},
        ResolveCase{kOneSideEach, "1. O-O-O", nullptr,
                    "SAN move 'O-O-O' is not a legal move of White in this position"},
        ResolveCase{"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1", "1... O-O-O", "e8", "O-O-O"},
        ResolveCase{"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1", "1... O-O", nullptr,
                    "SAN move 'O-O' is not a legal move of Black in this position"},
        ResolveCase{"4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "1. O-O", nullptr,
                    "SAN move 'O-O' is not a legal move of White in this position"},
        ResolveCase{"4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "1. 0-0-0", "e1", "O-O-O"},
        ResolveCase{"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "1. Kg1", nullptr,
                    "SAN move 'Kg1' is not a legal move of White in this position"},
        // Promotion on the last row only, and only for a pawn.
        ResolveCase{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "1. Ke2=Q", nullptr,
                    "SAN move 'Ke2=Q' is not a legal move of White in this position"},
        ResolveCase{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "1. Ke2", "e1", "Ke2"},
        ResolveCase{"7k/P7/8/8/8/8/8/4K3 w - - 0 1", "1. a8", nullptr,
                    "SAN move 'a8' is not a legal move of White in this position"},
        ResolveCase{"7k/P7/8/8/8/8/8/4K3 w - - 0 1", "1. a8=N", "a7", "a8=N"},
        // Disambiguation counts only the pieces that may legally make the move.
        ResolveCase{kPinnedRook, "1. Rbxb6", "b5", "Rbxb6"}, ResolveCase{kPinnedRook, "1. Rcxb6", "c6", "Rcxb6"},
        ResolveCase{kPinnedRook, "1. R7xb6", nullptr, "SAN move 'R7xb6' is not a legal move of White in this position"},
        ResolveCase{kPinnedRook, "1. Rxb6", nullptr,
                    "SAN move 'Rxb6' fits more than one legal move of White: from b5 and from c6"},
        ResolveCase{"1N5k/8/5N2/8/8/8/8/4K3 w - - 0 1", "1. Nd7", nullptr,
                    "SAN move 'Nd7' fits more than one legal move of White: from f6 and from b8"},
        // En passant only onto the square the last double step passed.
        ResolveCase{"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "1. exd6", "e5", "exd6"},
        ResolveCase{"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "1. exd6", nullptr,
                    "SAN move 'exd6' is not a legal move of White in this position"}));

// Malformed text fails as it is read; only a well-formed move reaches the position.
TEST(SanAgainstThePosition, MalformedTextFailsBeforeThePosition) {
    // The constructor alone must throw, with no board involved. The inner catch takes out
    // IllegalMoveException, the refusal kept for well-formed moves; if one came, it would be
    // reported and EXPECT_THROW would then see no exception and fail too.
    for (const char* chunk : {"1. Nz4", "1. N4", "1. Nd9", "1. e8=K", "1. Nabcde4"})
        EXPECT_THROW(
            {
                try {
                    PgnMoveModel move(chunk);
                } catch (const IllegalMoveException&) {
                    ADD_FAILURE() << chunk << " taken for an illegal move";
                }
            },
            std::exception)
            << chunk;
}

// Every legal move of a set of positions and of the positions one move later: the text it gets
// is well formed, names exactly this move among the legal ones, is no longer than it has to be,
// carries the right sign, and plays this move when read back.
class SanOfEveryMove : public testing::TestWithParam<const char*> {
protected:
    // Counts the legal moves that the text could mean. Passing false for useColumn or useRow
    // ignores that part of the source, as if it had not been written. The board must still be in
    // the position before the move, as the pieces are looked up on their source squares, and san
    // must not be castling, because its piece and destination are dereferenced.
    static int Matching(const std::vector<Movement>& legal, BoardVM& board, const PgnMoveModel& san, bool useColumn,
                        bool useRow) {
        int count = 0;
        for (const Movement& m : legal) {
            const OptionalPiece& piece = board.At(m.Source).Piece;
            // Comparing the promotion keeps apart the four moves of one pawn to one square: e8=Q
            // and e8=N share everything else. For other moves both sides are empty and compare
            // equal.
            count += piece->Piece == san.Piece->Piece && m.Destination == *san.DestinationTile &&
                     (!useColumn || !san.SourceColumn || m.Source.ColEnum == *san.SourceColumn) &&
                     (!useRow || !san.SourceRow || m.Source.Row == *san.SourceRow) && m.Promotion == san.PromotesTo;
        }
        return count;
    }

    // Returns void because the ASSERT macros need it. They leave only this function, so the caller
    // has to ask HasFatalFailure. Each move is played on copies and the board itself stays as it
    // was, which the comparisons further down rely on.
    void CheckAllMoves(BoardVM& board) {
        // Three forms are allowed: castling, a piece move with optional file and rank, and a pawn
        // move, where a capture must name the file. The optional sign follows any of them. The
        // match must cover the whole text.
        static const std::regex form(R"((O-O|O-O-O|[KQRBN][a-h]?[1-8]?x?[a-h][1-8]|)"
                                     R"([a-h][1-8](=[QRBN])?|[a-h]x[a-h][1-8](=[QRBN])?)[+#]?)");
        const std::vector<Movement> legal = MateAI::GetAvailableMovements(board);
        const bool black = board.ActivePlayer == PgnPlayer::Black;
        for (const Movement& m : legal) {
            auto after = MateAI::CopyBoard(board);
            const HistoryEntry entry = MateAI::Play(*after, m);
            ASSERT_TRUE(entry);
            const std::string& text = entry->PgnCommand;
            // Adds the position, the squares and the text to any failure below; the loop runs
            // through many moves, and a bare line number would not tell which one failed.
            SCOPED_TRACE(Snapshot(board) + "| " + m.Source.ToSan() + m.Destination.ToSan() + " " + text);
            ++checked;
            EXPECT_TRUE(std::regex_match(text, form));

            // The sign: check, and mate when the other side has no legal move.
            after->SwitchActivePlayer();
            // The available moves are those of the active player, hence the switch just before. An
            // empty list means mate or stalemate, and the attack on the king decides which.
            const bool otherHasMoves = !MateAI::GetAvailableMovements(*after).empty();
            bool check = false;
            for (const TileVM& tile : after->Tiles())
                if (Holds(tile.Piece, PgnChessPiece::King, !black))
                    check = BoardVMExtensions::IsSquareAttacked(*after, tile.Coordinates, black);
            // A blank stands for no sign, so one comparison covers all outcomes: "Ra8#" gives '#',
            // "Nf3" gives a blank. Stalemate expects a blank as well, because check is false
            // there.
            const char sign = text.back() == '+' || text.back() == '#' ? text.back() : ' ';
            EXPECT_EQ(sign, check ? (otherHasMoves ? '+' : '#') : ' ');

            const PgnMoveModel san(std::string(black ? "1... " : "1. ") + text);
            // Castling text names no piece or squares to compare, so these checks are left out for
            // it; the replay below still covers it.
            if (!san.Castling) {
                const bool pawn = san.Piece->Piece == PgnChessPiece::Pawn;
                EXPECT_EQ(Matching(legal, board, san, true, true), 1) << "ambiguous";
                // Dropping the file must leave at least two candidates, otherwise it was
                // superfluous. Pawns are exempt, since a pawn capture names its file even when
                // just one pawn can take: "exd5".
                if (!pawn && san.SourceColumn) {
                    EXPECT_GT(Matching(legal, board, san, false, true), 1) << "file not needed";
                }
                if (!pawn && san.SourceRow) {
                    EXPECT_GT(Matching(legal, board, san, true, false), 1) << "rank not needed";
                }
                // Read from the board before the move, while the captured piece is still there.
                // The en passant square is empty and counts as a capture for a pawn only; a knight
                // landing on it takes nothing. A pawn cannot reach it by a straight step, as the
                // enemy pawn that passed it stands in the way.
                const TileVM& target = board.At(m.Destination);
                EXPECT_EQ(san.IsCapture, target.Piece.has_value() || (pawn && target.EnPassant));
            }

            auto replay = MateAI::CopyBoard(board);
            const HistoryEntry replayed = replay->MovePiece(san);
            ASSERT_TRUE(replayed);
            EXPECT_EQ(replayed->SourceTile, m.Source);
            EXPECT_EQ(replayed->DestinationTile, m.Destination);
            // Compared after the switch of player made above, so the order matters if this block
            // is moved.
            EXPECT_EQ(Snapshot(*replay), Snapshot(*after));
        }
    }

    // Sums over the starting position and its successors, to show at the end that the loops did
    // run.
    int checked = 0;
};

// Goes one move deep, so positions that a FEN does not give directly are covered too, such as the
// en passant chance after e2-e4 beside a black pawn on f4.
TEST_P(SanOfEveryMove, AgreesWithTheLegalMoves) {
    BoardVM board;
    Load(board, GetParam());
    CheckAllMoves(board);
    for (const Movement& m : MateAI::GetAvailableMovements(board)) {
        auto child = MateAI::CopyBoard(board);
        MateAI::Play(*child, m);
        // Play is followed by an explicit switch here as well; without it CheckAllMoves would list
        // a second move of the same side.
        child->SwitchActivePlayer();
        CheckAllMoves(*child);
        // Stops at the first fatal failure, which would otherwise be repeated for a large number
        // of successors.
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(checked, 0);
}

// Chosen positions mix castling, pins, promotions with capture and several like pieces aiming at
// one square. A new position adds its legal moves and all replies to them, so the run time grows
// quickly with the number of moves available.
INSTANTIATE_TEST_SUITE_P(Positions, SanOfEveryMove,
                         testing::Values("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                                         "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                         "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                                         "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                                         "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
                                         "1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "1N3N1k/8/1N6/8/8/8/8/4K3 w - - 0 1",
                                         "nb6/Ppp2ppp/brp5/prP5/1p1P4/1P2PPPP/B6R/2k1K2R w K - 0 1",
                                         "6qN/4kPPB/P2pPprb/Pp1pRpp1/1B2p3/8/3P1P2/4K2R w K - 0 1"));

} // namespace
} // namespace zodi
