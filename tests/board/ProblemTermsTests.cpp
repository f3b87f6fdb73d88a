#include "board/ProblemTerms.h"

#include <gtest/gtest.h>

#include <string>

#include "board/Legality.h"
#include "board/Position.h"
#include "board/Twins.h"

namespace zodi {
namespace {

ProblemTerms Judge(const std::string& fen) {
    BoardVM board(BoardVM::Detached{});
    LoadPosition(board, fen);
    return JudgeProblem(board);
}

// Known problems, one per term.
TEST(ProblemTermsTest, KnownProblems) {
    struct Row {
        const char* What;
        const char* Fen;
        const char* Key;
        bool Cooked, Zugzwang;
        int Threats;
        bool Duals, QueenAgainstBareKing, Idea;
    };
    const Row rows[] = {
        {"zugzwang, two mates", "8/8/8/8/k2N1QK1/8/8/8 w - - 0 1", "Qb8", false, true, 0, false, false, true},
        {"zugzwang, one mate", "6k1/8/6K1/8/8/8/8/6R1 w - - 0 1", "Rf1", false, true, 0, false, false, false},
        {"threat", "8/4pb1N/3BkN2/1p3p2/1Qp5/K6B/8/8 w - - 0 1", "Bg2", false, false, 1, false, false, true},
        {"two threats", "B7/8/2PpP3/2Bkp2Q/2pPp3/8/8/K7 w - - 0 1", "Qf7", false, false, 2, false, false, false},
        {"cooked", "8/8/2B5/1p6/1k6/1b2Q3/1K6/2R5 w - - 0 1", "Rc4+", true, false, 0, false, false, false},
        {"dual-ridden", "5K1k/5Q1B/6r1/8/8/8/8/8 w - - 0 1", "Bg8", false, false, 1, true, false, true},
        {"second queen", "4Q3/7P/8/6k1/8/7K/8/8 w - - 0 1", "h8=Q", false, true, 0, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        const ProblemTerms terms = Judge(row.Fen);
        ASSERT_FALSE(terms.Solution.Keys.empty());
        EXPECT_EQ(terms.Solution.Keys.front().Command, row.Key);
        EXPECT_EQ(terms.IsCooked(), row.Cooked);
        EXPECT_EQ(terms.IsSound(), !row.Cooked);
        EXPECT_EQ(terms.IsZugzwang(), row.Zugzwang);
        EXPECT_EQ(terms.Threats, row.Threats);
        EXPECT_EQ(terms.Duals > 0, row.Duals);
        EXPECT_EQ(terms.KeyQueensAgainstBareKing, row.QueenAgainstBareKing);
        EXPECT_EQ(terms.HasIdea(), row.Idea);
    }
    const ProblemTerms ridden = Judge("5K1k/5Q1B/6r1/8/8/8/8/8 w - - 0 1");
    EXPECT_GT(2 * ridden.Duals, static_cast<int>(ridden.Solution.Defences.size()));
}

TEST(ProblemTermsTest, MatesAreComparedByTheirSquares) {
    BoardVM board(BoardVM::Detached{});
    LoadPosition(board, "k7/4P3/1K6/8/8/8/8/8 w - - 0 1");
    const std::vector<SolvedMove> mates = MateSolver::MatesInOne(board);
    ASSERT_EQ(mates.size(), 2U); // e8=Q# and e8=R#
    EXPECT_EQ(DistinctMates(mates).size(), 1U);

    // Qb5 and Qxb5 from one square are one mate.
    const SolvedMove quiet{{PgnCoordinate(3, 2), PgnCoordinate(5, 2), std::nullopt}, "Qb5#"};
    const SolvedMove capture{{PgnCoordinate(3, 2), PgnCoordinate(5, 2), std::nullopt}, "Qxb5#"};
    EXPECT_EQ(DistinctMates({quiet, capture}).size(), 1U);
    EXPECT_FALSE(StopsThreat({quiet}, {capture}));
}

// The stored line shows the toughest reply, and of those one that stops the threat when there is one.
TEST(ProblemTermsTest, StoredDefenceIsAToughestReplyThatStopsTheThreat) {
    for (const char* fen : {"8/4pb1N/3BkN2/1p3p2/1Qp5/K6B/8/8 w - - 0 1", "5K1k/5Q1B/6r1/8/8/8/8/8 w - - 0 1",
                            "3K2B1/5R2/1p1k3p/3b4/4P3/P1p5/1BR3Q1/8 w - - 0 1"}) {
        SCOPED_TRACE(fen);
        const MateSolution solution = Judge(fen).Solution;
        ASSERT_TRUE(solution.Defence && solution.Mate);
        std::size_t fewest = SIZE_MAX;
        bool fewestStops = false;
        const DefenceLine* stored = nullptr;
        for (const DefenceLine& line : solution.Defences)
            fewest = std::min(fewest, DistinctMates(line.Mates).size());
        for (const DefenceLine& line : solution.Defences) {
            if (DistinctMates(line.Mates).size() == fewest)
                fewestStops |= StopsThreat(solution.Threats, line.Mates);
            if (line.Move.Command == solution.Defence->Command)
                stored = &line;
        }
        ASSERT_TRUE(stored);
        EXPECT_EQ(DistinctMates(stored->Mates).size(), fewest);
        EXPECT_EQ(StopsThreat(solution.Threats, stored->Mates), fewestStops);
        EXPECT_EQ(solution.Mate->Command, stored->Mates.front().Command);
    }
}

TEST(LegalityTest, PositionsThatCannotArise) {
    struct Row {
        const char* Fen;
        const char* Fault; // empty: the position can arise
    };
    const Row rows[] = {
        {"8/8/8/8/k2N1QK1/8/8/8 w - - 0 1", ""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", ""}, // a knight went back
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", ""},
        {"5K1k/5R1p/8/8/8/8/8/8 w - - 0 1", "Black had no legal last move"},
        {"k1K5/p2R4/8/8/8/8/8/8 w - - 0 1", "Black had no legal last move"},
        {"1k6/8/1K6/8/8/8/8/8 w - - 0 1", ""},
        {"4k3/3P4/8/8/8/8/8/4K3 w - - 0 1", "Black is in check but not to move"},
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "a white pawn on the first or last rank"},
        {"4k3/8/8/8/8/8/8/4K1p1 w - - 0 1", "a black pawn on the first or last rank"},
        {"4k3/pppppppp/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", "White has more than 8 pawns"},
        {"QQQk4/8/8/8/8/8/PPPPPPPP/4K3 w - - 0 1", "White has more promoted pieces than missing pawns"},
        {"rnbqkbnr/pppppppp/8/8/8/P7/P1PPPPPP/RNBQKBNR w KQkq - 0 1",
         "White's pawns need more captures than the opponent has lost"},
        {"5brb/ppppPKPq/pbPPP1pP/nNp1kNR1/2PN3P/1P1PPBPp/1NPBP1nb/4n1n1 w - - 0 1", "White has more than 16 units"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", ""},
        {"4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", "the en passant square does not follow a double step of Black"},
        // Only a pawn that became a knight on b1 can have given this check, so Black lacks a pawn.
        {"8/8/8/8/8/k1P5/3K4/1n6 w - - 0 1", ""},
        {"8/pppppppp/8/8/8/k1P5/3K4/1n6 w - - 0 1", "Black had no legal last move"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReachabilityFault(row.Fen), row.Fault) << row.Fen;
}

TEST(TwinsTest, SymmetriesAndDisplacedUnits) {
    struct Row {
        const char* A;
        const char* B;
        bool Twins, Displaced;
    };
    const Row rows[] = {
        {"8/8/8/8/8/8/5Q2/4K1nk w - - 0 1", "8/8/8/8/8/8/2Q5/kn1K4 w - - 0 1", true, true},   // mirror
        {"8/8/8/8/8/8/5Q2/4K1nk w - - 0 1", "kn1K4/2Q5/8/8/8/8/8/8 w - - 0 1", true, true},   // rotation
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "4K3/4P3/8/8/8/8/8/4k3 w - - 0 1", false, false}, // pawns go one way
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "4k3/4p3/8/8/8/8/8/4K3 b - - 0 1", true, true},   // colours swapped
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "3k4/8/8/8/8/8/8/R2K3R w - - 0 1", true, true},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "3k4/8/8/8/8/8/8/R2K3R w KQ - 0 1", false, false}, // castling
        {"8/8/8/8/8/8/5Q2/4K1nk w - - 0 1", "8/8/8/8/8/5Q2/8/4K1nk w - - 0 1", false, true},
        {"8/8/8/8/8/8/5Q2/4K1nk w - - 0 1", "8/8/8/8/8/2Q5/8/kn1K4 w - - 0 1", false, true}, // in the mirror
        {"8/8/8/8/8/8/5Q2/4K1nk w - - 0 1", "8/8/8/8/8/8/5R2/4K1nk w - - 0 1", false, false},
        {"8/8/8/8/8/8/5Q2/4K1nk w - - 0 1", "8/8/8/8/8/5Q2/7n/4K2k w - - 0 1", false, false}, // two moved
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.A) + " / " + row.B);
        EXPECT_EQ(TwinKey(row.A) == TwinKey(row.B), row.Twins);
        const std::vector<std::string> a = DisplacedKeys(row.A), b = DisplacedKeys(row.B);
        const bool shared = std::any_of(
            a.begin(), a.end(), [&](const std::string& key) { return std::find(b.begin(), b.end(), key) != b.end(); });
        EXPECT_EQ(shared, row.Displaced);
    }
}

} // namespace
} // namespace zodi
