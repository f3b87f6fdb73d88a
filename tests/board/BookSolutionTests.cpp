/*
 * Checks how the solution of a mate-in-two problem is written out, in two ways. The first test
 * compares the complete text for a table of diagrams, so wording, order of lines and line breaks
 * all count. The second takes one diagram and replays the moves stored with each line, to show
 * that text and moves agree. Both load a FEN into a detached board and hand that board to
 * WriteBookSolution.
 */
#include "board/BookSolution.h"

#include <gtest/gtest.h>

#include <string>

#include "board/Position.h"

namespace zodi {
namespace {

// The board ends with this call while the caller still asks the result for its text, so a
// BookSolution must not depend on the board it was written from.
BookSolution Book(const std::string& fen) {
    BoardVM board(BoardVM::Detached{});
    LoadPosition(board, fen);
    return WriteBookSolution(board);
}

// Known problems, printed as a problem book prints them.
TEST(BookSolutionTest, KnownProblems) {
    struct Row {
        const char* What;
        const char* Fen;
        // Compared exactly, with no line break after the last line. An empty text means that no
        // solution is written, which also holds for a diagram with a mate in one.
        const char* Text;
    };
    // In the expected texts a slash separates mates that answer the same reply, and a comma joins
    // replies that the same mate answers, as in "1... Kg8, Kh8 2. Rd8#".
    const Row rows[] = {
        {"zugzwang, a check met by two promotions", "1kN5/nP6/1K6/8/8/8/8/8 w - - 0 1",
         "1. Ne7! (zugzwang)\n1... Nb5 2. Nc6#\n1... Nc6 2. Nxc6#\n1... Nc8+ 2. bxc8=Q# / bxc8=R#"},
        {"zugzwang with tries", "8/8/8/8/k2N1QK1/8/8/8 w - - 0 1",
         "1. Qb8! (zugzwang)\n1... Ka3 2. Qb3#\n1... Ka5 2. Qb5#\nTries:\n1. Qf8? Ka5!\n1. Qd2? Ka3!\n1. Qd6? Ka5!"},
        // Nd1+? and Nd5+? uncover the bishop's check, and Qxb2 takes it: not cited.
        {"checking key: neither threat nor zugzwang", "8/8/2K3Q1/8/2bk4/2Np4/1B2q3/8 w - - 0 1",
         "1. Qe4+!\n1... Qxe4+ 2. Nd5#\nTries:\n1. Nxe2+? Ke3!\n1. Nb5+? Ke3!"},
        // Bxf5+? Kxf5! is left out; Qe1+? Kxd6! stays, the king taking another piece than the checking one.
        {"threat, quiet tries before checks", "8/4pb1N/3BkN2/1p3p2/1Qp5/K6B/8/8 w - - 0 1",
         "1. Bg2! (threat: 2. Bd5#)\n1... f4 2. Bh3#\n1... exd6 2. Qe1#\n1... exf6 2. Nf8#\nTries:\n1. Qc5? b4+!\n"
         "1. Qd2? b4+!\n1. Qe1+? Kxd6!\n1. Ng5+? Kxf6!\n1. Nf8+? Kxf6!"},
        {"checks the king or the rook refutes by taking the checker", "rkB2K2/1P6/b7/2Q5/8/8/8/8 w - - 0 1",
         "1. Qc6! (threat: 2. bxa8=Q# / bxa8=R#)\n1... Bxb7 2. Qxb7#\n1... Ra7 2. Qd6#\nTries:\n1. Qe5+? Ka7!\n"
         "1. Qd6+? Ka7!"},
        {"two tries at most on one refutation while another refutes a try", "7k/8/4R1Kn/8/8/8/8/8 w - - 0 1",
         "1. Re7! (zugzwang)\n1... Ng4, Nf5, Nf7, Kg8 2. Re8#\n1... Ng8 2. Rh7#\nTries:\n1. Re5? Ng8!\n1. Re4? Ng8!\n"
         "1. Kxh6? Kg8!"},
        {"three refutations, two tries each at most", "8/8/8/1K6/8/kp6/3Q4/8 w - - 0 1",
         "1. Kc4! (zugzwang)\n1... Ka4 2. Qb4#\n1... b2 2. Qa5#\nTries:\n1. Qe2? b2!\n1. Qf2? b2!\n1. Qc2? bxc2!\n"
         "1. Qd4? Ka2!\n1. Qc3? Ka2!"},
        {"a threat of fourteen mates and the replies that leave one", "8/4R3/8/8/1k6/R1NK4/8/5Q2 w - - 0 1",
         "1. Qf8! (threat: 2. Rf7# / Rg7# / Rh7# / Rd7# / Rc7# / Rb7# / Rea7# / Re8# / Re6# / Re5# / Re4# / Re3# / "
         "Re2# / Re1#)\n1... Kxa3 2. Rb7#\n1... Kc5 2. Re6#\nTries:\n1. Qg1? Kxa3!\n1. Qc1? Kc5!\n1. Qa1? Kc5!\n"
         "1. Qf2? Kxa3!\n1. Ra5? Kxa5!"},
        {"a threat of four mates cut down by each reply", "8/8/1PNK4/2p5/P1k5/b1N2R2/2P1p3/8 w - - 0 1",
         "1. Nb1! (threat: 2. Nd2# / Nxa3# / Rc3# / Rf4#)\n1... e1=B 2. Nxa3# / Rf4#\n1... e1=Q 2. Nxa3#\n"
         "1... e1=R 2. Nd2# / Nxa3# / Rc3#\n1... Bb4 2. Rf4#\n1... Bb2 2. Nd2#\n1... Bc1 2. Rc3#\nTries:\n"
         "1. Nxe2? Bb2!\n1. Nb5? Bb2!\n1. Rf4+? Kxc3!\n1. Na5+? Kb4!\n1. Ne5+? Kb4!"},
        // c8=Q# and c8=R# are one mate: a bishop move that leaves both does not cut the threat down.
        {"a threat of one mate by two promotions", "k7/P7/K1P5/bNP5/8/8/8/8 w - - 0 1",
         "1. c7! (threat: 2. c8=Q# / c8=R#)\n1... Bxc7 2. Nxc7#"},
        {"replies met by one mate share a line", "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1",
         "1. Kf6! (zugzwang)\n1... Kh6 2. Rh3#\n1... Kg8, Kh8 2. Rd8#"},
        {"promotion key", "7K/6P1/7k/7n/6P1/8/8/8 w - - 0 1",
         "1. g8=Q! (threat: 2. g5#)\n1... Ng3, Nf4, Nf6 2. Qg7#\n1... Ng7 2. Qxg7#"},
        {"castling mate", "2Q5/8/8/8/4k3/8/4N3/R3K2R w KQ - 0 1",
         "1. Qe6+!\n1... Kd3 2. O-O-O#\n1... Kf3 2. O-O#\nTries:\n1. Qc6+? Kf5!"},
        {"no mate in two", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", ""},
        {"mate in one", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", ""},
    };
    for (const Row& row : rows) {
        // A mismatch does not stop the loop, so the trace tells which rows failed.
        SCOPED_TRACE(row.What);
        EXPECT_EQ(Book(row.Fen).Text(), row.Text);
    }
}

// Each line carries the moves it names, playable from the diagram; at most five tries.
TEST(BookSolutionTest, LinesCarryTheirMoves) {
    BoardVM board(BoardVM::Detached{});
    LoadPosition(board, "8/4pb1N/3BkN2/1p3p2/1Qp5/K6B/8/8 w - - 0 1");
    const BookSolution book = WriteBookSolution(board);
    int tries = 0;
    for (const BookLine& line : book.Lines) {
        SCOPED_TRACE(line.Text);
        // Every line starts from the diagram again, so each gets its own copy; the board itself
        // must stay unplayed because it is written a second time below.
        auto copy = MateAI::CopyBoard(board);
        std::string played;
        for (const Movement& move : line.Moves) {
            const HistoryEntry entry = MateAI::Play(*copy, move);
            // A refused move gives an empty entry; stopping here keeps the next line from reading
            // through it.
            ASSERT_TRUE(entry);
            played += entry->PgnCommand + ' ';
            // The turn is passed by hand after each move, so that the other side plays the next
            // one.
            copy->SwitchActivePlayer();
        }
        switch (line.LineKind) {
        // The key line carries the key alone, although its text also names the threat.
        case BookLine::Kind::Key: EXPECT_EQ(played, "Bg2 "); break;
        case BookLine::Kind::Variation:
            // Key, reply and mate. The check also guarantees that the text cut below is long
            // enough.
            ASSERT_EQ(line.Moves.size(), 3u);
            EXPECT_EQ(played.substr(played.size() - 2), "# "); // ends in mate
            break;
        case BookLine::Kind::TriesHeading: EXPECT_TRUE(line.Moves.empty()); break;
        case BookLine::Kind::Try:
            ++tries;
            ASSERT_EQ(line.Moves.size(), 2u);
            // For "Qc5 b4+ " the first space is at 3 and the size is 8: the first part is "Qc5",
            // the second starts at 4 and takes 8 - 3 - 2 = 3 characters, "b4+", without the
            // closing space. The line must then read "1. Qc5? b4+!".
            EXPECT_EQ(line.Text, "1. " + played.substr(0, played.find(' ')) + "? " +
                                     played.substr(played.find(' ') + 1, played.size() - played.find(' ') - 2) + "!");
            break;
        }
    }
    // Without this count the test would pass even if no try had been written.
    EXPECT_EQ(tries, 5);
    const std::string oneTry = WriteBookSolution(board, 1).Text();
    // Comparing from the heading to the end shows that one try remains and nothing follows it. If
    // the heading were absent, substr would throw and the test would fail.
    EXPECT_EQ(oneTry.substr(oneTry.find("Tries:")), "Tries:\n1. Qc5? b4+!");
}

} // namespace
} // namespace zodi
