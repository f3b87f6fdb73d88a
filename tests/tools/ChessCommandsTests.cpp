// zodi-tool's chess queries, run as the built program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardVM.h"
#include "board/Position.h"
#include "notation/PgnModel.h"
#include "tests/tools/ToolProcess.h"

namespace zodi {
namespace {

// Each test starts the built tool as a separate process through RunTool, then compares its exit
// status, stdout and stderr with exact text. The perft, bad input, defence and solve tests are
// parameterised: a small struct holds one row, its operator<< names the row in a failure, and one
// test body serves the whole table. The last test goes further and feeds the printed line back
// through the PGN parser and the board. Since the comparisons are exact, a change in the tool's
// wording, move generation order or line ends must be matched here.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Perft

struct PerftCase {
    const char* Fen;
    int Depth;
    // Wide enough for deeper rows: from the start position depth 7 already gives 3195901860
    // sequences, more than a 32-bit int holds.
    long long Nodes;
};

// GoogleTest prints the parameter with this when a row fails; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const PerftCase& c) { return os << c.Fen << " depth " << c.Depth; }

class Perft : public testing::TestWithParam<PerftCase> {};

TEST_P(Perft, CountsThePublishedNumberOfMoveSequences) {
    const PerftCase& c = GetParam();
    // The FEN travels as one argument, spaces included, so the tool sees three arguments however
    // many fields the FEN has.
    const ToolResult result = RunTool({"perft", c.Fen, std::to_string(c.Depth)});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, std::to_string(c.Nodes) + "\n");
    EXPECT_EQ(result.Err, "");
}

constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
// Tests en passant captures that uncover a check along a row. After e2e4, f4xe3 would take both
// pawns off row 4 and open Black's king on h4 to the rook on b4, so it must not be counted. The
// same holds for b5xc6 after c7c5, with White's king on a5 and the rook on h5.
constexpr const char* kEndgame = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1";
// White starts in check from the bishop on b6, which is why depth 1 has only 6 moves: Kh1, Rf2,
// Nd4, d4, c5 and Bc5.
constexpr const char* kPromotions = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
// The pawn on d7 can promote only by taking on c8, because the queen on d8 blocks its way forward.
constexpr const char* kDiscovered = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
// White may castle king side only, Black queen side only.
constexpr const char* kOneSideEach = "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1";

// Depth counts single moves of either side: 20 first moves with 20 replies each make the 400 at
// depth 2. The one-sided castling row has 25 moves at depth 1: 10 by the a1 rook, 9 by the h1
// rook, 5 king steps and O-O. A 26 there would mean that the missing queen side right was ignored.
INSTANTIATE_TEST_SUITE_P(
    Positions, Perft,
    testing::Values(PerftCase{kStart, 1, 20}, PerftCase{kStart, 2, 400}, PerftCase{kStart, 3, 8902},
                    PerftCase{kStart, 4, 197281}, PerftCase{kKiwipete, 1, 48}, PerftCase{kKiwipete, 2, 2039},
                    PerftCase{kKiwipete, 3, 97862}, PerftCase{kEndgame, 1, 14}, PerftCase{kEndgame, 2, 191},
                    PerftCase{kEndgame, 3, 2812}, PerftCase{kEndgame, 4, 43238}, PerftCase{kPromotions, 1, 6},
                    PerftCase{kPromotions, 2, 264}, PerftCase{kPromotions, 3, 9467}, PerftCase{kDiscovered, 1, 44},
                    PerftCase{kDiscovered, 2, 1486}, PerftCase{kDiscovered, 3, 62379}, PerftCase{kOneSideEach, 1, 25},
                    PerftCase{kOneSideEach, 3, 12647}));

TEST(PerftCommand, DivideListsEveryFirstMoveThenTheTotal) {
    // Each count covers the two half moves that follow the listed one, so b1a3 has 400 and the
    // twenty counts add up to 8902. The flag comes last here and first in the promotion run below,
    // which keeps both places valid.
    const ToolResult result = RunTool({"perft", kStart, "3", "--divide"});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, "b1a3: 400\nb1c3: 440\ng1f3: 440\ng1h3: 400\n"
                          "a2a3: 380\na2a4: 420\nb2b3: 420\nb2b4: 421\nc2c3: 420\nc2c4: 441\n"
                          "d2d3: 539\nd2d4: 560\ne2e3: 599\ne2e4: 600\nf2f3: 380\nf2f4: 401\n"
                          "g2g3: 420\ng2g4: 421\nh2h3: 380\nh2h4: 420\n\n8902\n");

    // Promotions carry the lower-case piece letter, in the order bishop, queen, knight, rook.
    const ToolResult promotions = RunTool({"perft", "--divide", kDiscovered, "2"});
    EXPECT_EQ(promotions.Status, 0) << promotions.Err;
    // The four lines are sought as one string, so they must stand next to each other and in this
    // order.
    EXPECT_NE(promotions.Out.find("d7c8b: 41\nd7c8q: 31\nd7c8n: 41\nd7c8r: 31\n"), std::string::npos) << promotions.Out;
    EXPECT_TRUE(promotions.Out.ends_with("\n\n1486\n"));
}

struct BadInput {
    std::vector<std::string> Args;
    const char* Message; // part of the message on stderr
    // Set to false only for the unknown command, where stderr may say more than the message
    // itself.
    bool OneLine = true; // the message is all that stderr says
};

// The quotes keep an empty argument visible, as '', and show that a FEN with spaces is a single
// argument.
std::ostream& operator<<(std::ostream& os, const BadInput& c) {
    for (const std::string& arg : c.Args)
        os << "'" << arg << "' ";
    return os;
}

// Instantiation puts the prefix Inputs/ before this suite's name, so the plain TEST further down
// that also uses the name BadToolInput runs as a suite of its own.
class BadToolInput : public testing::TestWithParam<BadInput> {};

TEST_P(BadToolInput, FailsWithStatusTwoAndAMessage) {
    const ToolResult result = RunTool(GetParam().Args);
    EXPECT_EQ(result.Status, 2);
    // A failing command must leave stdout empty, so a script reading it never takes half a result
    // for an answer.
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find(GetParam().Message), std::string::npos) << result.Err;
    if (GetParam().OneLine) {
        // The first line end must also be the last byte, which rules out both a second line and a
        // missing line end. With an empty Err both sides would equal npos, but the message check
        // above has then already failed.
        EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1) << "one line: " << result.Err;
    }
}

// The rows cover argument counts, depth, FEN syntax and positions that parse but cannot occur. For
// example, 4K4 fills 4 + 1 + 4 = 9 squares of an eight-square row, and e3 is refused as en passant
// square because the pawn stands on e5, not e4. The depth 99999999999 must be reported as no whole
// number rather than as out of range. Only book insists on White to move; the solve and defence
// tables below also hold positions with Black to move.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadToolInput,
    testing::Values(BadInput{{"perft", kStart}, "perft needs a FEN position and a depth"},
                    BadInput{{"perft", kStart, "3", "4"}, "perft needs a FEN position and a depth"},
                    BadInput{{"perft", kStart, "0"}, "depth must be between 1 and 8: 0"},
                    BadInput{{"perft", kStart, "9"}, "depth must be between 1 and 8: 9"},
                    BadInput{{"perft", kStart, "-2"}, "depth must be between 1 and 8: -2"},
                    BadInput{{"perft", kStart, "three"}, "depth must be a whole number: three"},
                    BadInput{{"perft", kStart, "99999999999"}, "depth must be a whole number"},
                    BadInput{{"perft", "8/8/8/8 w - - 0 1", "1"}, "FEN pieces error: 8/8/8/8"},
                    // Positions that no game can reach.
                    BadInput{{"moves", "4k3/8/8/8/8/8/8/4R1K1 w - - 0 1"}, "Black, not to move, is in check"},
                    BadInput{{"solve", "4k3/8/8/8/8/8/8/4K2P w - - 0 1"}, "a pawn on the first or last row"},
                    BadInput{{"defence", "4k3/8/8/4P3/8/8/8/4K3 b - e3 0 1"}, "FEN en passant error"},
                    BadInput{{"perft", "4k3/8/8/8/8/8/8/4KK2 w - - 0 1", "1"}, "more than one white king"},
                    BadInput{{"perft", "4k3/8/8/8/8/8/8/4K2Z w - - 0 1", "1"}, "FEN pieces error: "},
                    BadInput{{"perft", "4k3/8/8/8/8/8/8/4K4 w - - 0 1", "1"}, "FEN pieces error: "},
                    BadInput{{"perft", "4k3/8/8/8/8/8/8/4K3 w - -", "1"}, "4k3/8/8/8/8/8/8/4K3 w - -"},
                    BadInput{{"perft", "4k3/8/8/8/8/8/8/4K3 w - - x 1", "1"}, "x"},
                    BadInput{{"perft", "4k3/8/8/8/8/8/8/4K3 x - - 0 1", "1"}, "FEN active colour error"},
                    BadInput{{"perft", "4k3/8/8/8/8/8/8/8 w K - 0 1", "1"}, "no white king"},
                    BadInput{{"perft", "", "1"}, "FEN"}, BadInput{{"moves"}, "FEN position"},
                    BadInput{{"moves", kStart, kStart}, "FEN position"},
                    BadInput{{"moves", "rnbqkbnr/pppppppp w KQkq - 0 1"}, "FEN pieces error"},
                    BadInput{{"defence", "nonsense"}, "FEN"}, BadInput{{"solve", "8/8/8/8/8/8/8/9 w - - 0 1"}, "FEN"},
                    BadInput{{"book", "8/8/8/8/k2N1QK1/8/8/8 b - - 0 1"}, "White must be to move: 8/8/8/8/k2N1QK1"},
                    BadInput{{"book", "8/8/8/8/k2N1QK1/8/8 w - - 0 1"}, "FEN pieces error"},
                    BadInput{{"castle"}, "unknown command 'castle'", false}));

// Input bytes that a terminal would act on, or that are not UTF-8, come back escaped.
TEST(BadToolInput, QuotesItsInputWithControlAndForeignBytesEscaped) {
    // In turn: an escape sequence, a bell, a byte that UTF-8 never uses, a lead byte followed by
    // "(" instead of its continuation, and U+009B, which is well-formed UTF-8 but still a control
    // character. The last one shows that checking for valid UTF-8 alone is not enough.
    const std::string hostile = "\x1b[31m\x07\xff\xc3(\xc2\x9b";
    // Each such byte becomes a backslash, x and two lower-case hex digits, while printable
    // neighbours such as "[31m" and "(" stay as they are.
    const std::string escaped = "\\x1b[31m\\x07\\xff\\xc3(\\xc2\\x9b";
    const struct {
        std::vector<std::string> Args;
        // When false, the run must still fail and keep raw bytes out of stderr; only the search
        // for the escaped text is left out.
        bool Echoed; // the message quotes the input
    } runs[] = {
        {{"perft", "8/8/8/8/8/8/8/" + hostile + " w - - 0 1", "1"}, true},
        {{"perft", kStart, hostile}, true},
        {{"moves", hostile}, true},
        {{"db", hostile}, false},
        {{hostile}, true},
    };
    for (const auto& run : runs) {
        // Names the run by its command and argument count, as in "perft 3", so that the raw bytes
        // do not get into the test log through the label.
        SCOPED_TRACE(run.Args.size() > 1 ? run.Args[0] + " " + std::to_string(run.Args.size()) : "command");
        const ToolResult result = RunTool(run.Args);
        EXPECT_NE(result.Status, 0);
        if (run.Echoed) {
            EXPECT_NE(result.Err.find(escaped), std::string::npos) << result.Err;
        }
        // Written as i + 1 < size() because size() - 1 would wrap round to a huge number on an
        // empty Err.
        for (std::size_t i = 0; i + 1 < result.Err.size(); ++i) {
            // Where char is signed, 0xff would otherwise be reported as byte -1 instead of 255.
            const auto byte = static_cast<unsigned char>(result.Err[i]);
            EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f)) << "byte " << int(byte) << " at " << i;
        }
    }
}

// Moves

TEST(MovesCommand, ListsLegalMovesInGenerationOrderWithTheirNotation) {
    // Each line gives source, target, promotion piece or "-", and the notation. The king on a8
    // shares the last row with e8, so only the queen and rook promotions carry a "+".
    const ToolResult result = RunTool({"moves", "k7/4P3/8/8/8/8/8/4K3 w - - 0 1"});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, "e1 d1 - Kd1\ne1 f1 - Kf1\ne1 d2 - Kd2\ne1 e2 - Ke2\ne1 f2 - Kf2\n"
                          "e7 e8 B e8=B\ne7 e8 Q e8=Q+\ne7 e8 N e8=N\ne7 e8 R e8=R+\n");

    const ToolResult mate = RunTool({"moves", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"});
    // Takes the first line with its line end. If there were none, npos + 1 would be 0 and the
    // empty string would fail the comparison.
    EXPECT_EQ(mate.Out.substr(0, mate.Out.find('\n', 0) + 1), "a1 b1 - Rb1\n");
    // The line ends on both sides make this match a whole line, not part of a longer one.
    EXPECT_NE(mate.Out.find("\na1 a8 - Ra8#\n"), std::string::npos) << mate.Out;

    // Black is stalemated: having no moves is a valid answer, with status 0 and no output, not an
    // error.
    const ToolResult none = RunTool({"moves", "k7/8/1Q6/8/8/8/8/K7 b - - 0 1"});
    EXPECT_EQ(none.Status, 0);
    EXPECT_EQ(none.Out, "");
}

// Defence

struct DefenceCase {
    const char* Fen;
    const char* Answer;
};

std::ostream& operator<<(std::ostream& os, const DefenceCase& c) { return os << c.Fen; }

class DefenceCommand : public testing::TestWithParam<DefenceCase> {};

// The rows also fix what happens when no move avoids the mate: the first legal move in generation
// order is played anyway, and "none" is printed only when there is no legal move.
TEST_P(DefenceCommand, ChoosesTheFirstMoveThatAvoidsMateInOne) {
    const ToolResult result = RunTool({"defence", GetParam().Fen});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, std::string(GetParam().Answer) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Positions, DefenceCommand,
                         testing::Values(
                             // The only legal move, though Rh8# follows.
                             DefenceCase{"k7/8/1K6/8/8/8/8/7R b - - 0 1", "Kb8"},
                             // Stalemated: no move at all.
                             DefenceCase{"k7/8/1Q6/8/8/8/8/K7 b - - 0 1", "none"},
                             // a6, a5 and Kg8 all allow Rb8#: the first in generation order.
                             DefenceCase{"7k/p7/6K1/8/8/8/8/1R6 b - - 0 1", "a6"},
                             // Only Nd7 and Nc8 stop Rb8#: the knight's earlier target wins.
                             DefenceCase{"7k/7B/1n4K1/8/8/8/8/1R6 b - - 0 1", "Nd7"},
                             // The same with colours swapped: White's knight reaches C1 before D2.
                             DefenceCase{"1r6/8/8/8/8/1N4k1/7b/7K w - - 0 1", "Nc1"}));

// Solve

struct SolveCase {
    const char* Fen;
    // All of stdout, line ends included.
    const char* Output;
};

std::ostream& operator<<(std::ostream& os, const SolveCase& c) { return os << c.Fen; }

class SolveCommand : public testing::TestWithParam<SolveCase> {};

// There are three forms of answer: "mate in 1" with the move, "mate in 2" with its keys and main
// line, and "no mate in 2". All of them exit with 0, since finding no mate is a result and not a
// failure.
TEST_P(SolveCommand, ReportsMatesAndTheMainLine) {
    const ToolResult result = RunTool({"solve", GetParam().Fen});
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, GetParam().Output);
}

// The castling row depends on the K in its FEN: O-O brings the rook to f1, from where it checks
// the king on c1 along the empty first row.
INSTANTIATE_TEST_SUITE_P(
    Positions, SolveCommand,
    testing::Values(
        SolveCase{"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "mate in 1: Ra8#\n"},
        SolveCase{"nb6/Ppp2ppp/brp5/prP5/1p1P4/1P2PPPP/B6R/2k1K2R w K - 0 1", "mate in 1: O-O#\n"},
        SolveCase{"8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1", "mate in 2\nkeys: Kf6\nline: 1. Kf6 Kh6 2. Rh3# 1-0\n"},
        // Lichess puzzle 000Zo: the key gives check.
        SolveCase{"6k1/1p4pp/p1r2p2/3r1P2/1B5P/PP3p2/1K6/4R3 w - - 0 35",
                  "mate in 2\nkeys: Re8+\nline: 1. Re8+ Kf7 2. Rf8# 1-0\n"},
        // The same problem with colours swapped: Black's line is numbered 1... and ends 0-1.
        SolveCase{"1b6/8/3r4/8/5k2/8/7K/8 b - - 0 1", "mate in 2\nkeys: Kf3\nline: 1... Kf3 Kg1 2... Rd1# 0-1\n"},
        SolveCase{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "no mate in 2\n"},
        SolveCase{"4k3/1p2P2p/2N1P1N1/2PpKpP1/3PpP2/4P3/4P3/8 w - - 0 1", "no mate in 2\n"}));

// The full solution, line for line as the puzzle page shows it (board/BookSolution.h).
TEST(BookCommand, PrintsTheFullSolution) {
    // Replies that meet the same mate share a line, as "1... Kg8, Kh8 2. Rd8#" does. The third
    // position has a mate in 1, which solve reports, yet book answers "no mate in 2" for it.
    const struct {
        const char* Fen;
        const char* Output;
    } cases[] = {
        {"8/4pb1N/3BkN2/1p3p2/1Qp5/K6B/8/8 w - - 0 1",
         "1. Bg2! (threat: 2. Bd5#)\n1... f4 2. Bh3#\n1... exd6 2. Qe1#\n1... exf6 2. Nf8#\nTries:\n1. Qc5? b4+!\n"
         "1. Qd2? b4+!\n1. Qe1+? Kxd6!\n1. Ng5+? Kxf6!\n1. Nf8+? Kxf6!\n"},
        {"8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1", "1. Kf6! (zugzwang)\n1... Kh6 2. Rh3#\n1... Kg8, Kh8 2. Rd8#\n"},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "no mate in 2\n"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "no mate in 2\n"},
    };
    for (const auto& c : cases) {
        const ToolResult result = RunTool({"book", c.Fen});
        EXPECT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, c.Output) << c.Fen;
        EXPECT_EQ(result.Err, "");
    }
}

// The main line is stored as the solution of a problem: it reads back and plays to mate.
TEST(SolveCommandLine, ReadsBackAndPlaysToMate) {
    for (const char* fen :
         {"8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1", "3N1K2/B7/4P3/1Nrpk1P1/1Qn1P3/6P1/2P2P2/8 w - - 0 1",
          "6k1/1p4pp/p1r2p2/3r1P2/1B5P/PP3p2/1K6/4R3 w - - 0 35", "1b6/8/3r4/8/5k2/8/7K/8 b - - 0 1"}) {
        const ToolResult result = RunTool({"solve", fen});
        const size_t at = result.Out.find("line: ");
        ASSERT_NE(at, std::string::npos) << fen << ": " << result.Out;
        PgnModel model;
        // Skips the 6 characters of "line: " and drops the final line end, hence 7 off the length.
        // For the first position at is 20 and the output 49 long, so 49 - 20 - 7 = 22 characters
        // remain: "1. Kf6 Kh6 2. Rh3# 1-0".
        model.Movetext = result.Out.substr(at + 6, result.Out.size() - at - 7);
        model.ResolveMoveText();
        // Must stop the test on failure, because Moves[0] and Moves[1] are read below.
        ASSERT_EQ(model.Moves.size(), 2u) << model.Movetext;

        BoardVM board;
        LoadPosition(board, fen);
        // Key, reply and mate in playing order. A move and its answer share one entry of Moves,
        // also when Black begins, so "1... Kf3 Kg1" gives the first two. The pointers refer into
        // model, whose Moves must not change while they are in use.
        std::vector<const PgnMoveModel*> halfMoves = {&model.Moves[0], model.Moves[0].CounterMove.get(),
                                                      &model.Moves[1]};
        for (const PgnMoveModel* move : halfMoves) {
            // A line without a reply would leave CounterMove null, so this comes before the
            // pointer is used.
            ASSERT_TRUE(move);
            // Each move is played on the board the previous one left, so a move that cannot be
            // played ends the test at the next check.
            const HistoryEntry entry = board.MovePiece(*move);
            ASSERT_TRUE(entry) << move->Command();
            EXPECT_EQ(entry->PgnCommand, move->Command());
        }
        EXPECT_TRUE(model.Moves[1].IsCheckMate);
        // The winner named in the text must be the side that mated. The first and third of the
        // three half moves belong to the same side, so either end of the line gives the same
        // colour.
        EXPECT_EQ(model.Moves[1].Result, board.History.front()->IsBlack ? PgnPlayer::Black : PgnPlayer::White);
    }
}

} // namespace
} // namespace zodi
