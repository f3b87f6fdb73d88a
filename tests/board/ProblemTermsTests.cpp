/*
 * Holds the judgement of chess problems against positions whose answers are known. Most tests walk
 * a table of FENs with the expected results and name the failing row in the output. The terms of a
 * problem carry its solution, and on them rest both the general verdict and the stricter one for a
 * generated problem. Whether a position can arise, and whether two are copies, is asked with the
 * FEN text alone.
 */
#include "board/ProblemTerms.h"

#include <gtest/gtest.h>

#include <string>

#include "board/Legality.h"
#include "board/Position.h"
#include "board/ProblemRules.h"
#include "board/Twins.h"

namespace zodi {
namespace {

// The board ends with this call, so the tests read the returned terms without it. Each call loads
// and solves the position anew.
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
        // No threat does not by itself mean zugzwang: the cooked row has none either, but its key
        // Rc4+ gives check and Zugzwang is false.
        int Threats;
        // Duals stands for a count above zero, not for the count.
        bool Duals, QueenAgainstBareKing, Idea;
    };
    // In the one-mate row Rf1 leaves the king on g8 only Kh8, and Rf8# follows; with that single
    // line no idea is expected. The row before it, with two mates, has one.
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
    // More than half as many duals as defences, written without a division: 3 against 5 passes (6
    // > 5), 2 against 4 does not (4 > 4).
    EXPECT_GT(2 * ridden.Duals, static_cast<int>(ridden.Solution.Defences.size()));
}

// The play of known problems, and what the rules for a generated problem say of it.
TEST(ProblemRulesTest, PlayOfKnownProblems) {
    struct Row {
        const char* Fen;
        const char* Key;
        // Zero means that the number is not checked, not that there are no variations.
        int Variations;
        bool Takes, Gives, ForcedCheck, QueenKey, QueenNeeded;
        const char* GeneratedFault;
    };
    // Kb6 in the first row gives a flight: from a7 the white king guarded b8, from b6 it does not.
    // Taking a flight is accepted with three variations (Rg2) and refused with two (Qb8). The last
    // row also has an unneeded queen and a flight taken with two variations, so it fixes that the
    // bare king is reported before those faults.
    const Row rows[] = {
        {"2k5/K3Q3/4n3/8/8/8/8/8 w - - 0 1", "Kb6", 2, false, true, false, false, false, ""},
        {"7K/8/8/4Q3/7k/8/5R2/7r w - - 0 1", "Rg2", 3, true, false, false, false, false, ""},
        {"b7/kNP5/P7/R7/K7/8/8/8 w - - 0 1", "c8=Q", 2, false, false, false, true, true, ""},
        {"8/8/8/8/k2N1QK1/8/8/8 w - - 0 1", "Qb8", 2, true, false, false, false, false,
         "the key takes a flight with fewer than three variations"},
        {"4KnkN/8/7Q/8/8/8/8/8 w - - 0 1", "Nf7", 1, false, false, false, false, false, "fewer than two variations"},
        {"3K4/N7/k7/p7/8/R7/8/8 w - - 0 1", "Kc7", 2, true, false, false, false, false,
         "the key takes a flight with fewer than three variations"},
        {"4K3/7P/5p2/6k1/8/8/5Q2/8 w - - 0 1", "h8=Q", 3, true, false, false, true, false,
         "the key promotes to a queen that is not needed"},
        {"8/5p2/1R6/6pk/8/3r2PP/5K2/8 w - - 4 41", "g4+", 0, false, true, true, false, false,
         "the key checks or captures"},
        {"B7/8/2PpP3/2Bkp2Q/2pPp3/8/8/K7 w - - 0 1", "Qf7", 0, true, false, false, false, false,
         "more than one threat"},
        {"4Q3/7P/8/6k1/8/7K/8/8 w - - 0 1", "h8=Q", 2, true, false, false, true, false,
         "the key makes a queen against a bare king"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Fen);
        const ProblemVerdict verdict = ExamineProblem(row.Fen);
        // Even the rows with a GeneratedFault are sound problems: ExamineProblem finds nothing
        // against them, and only the stricter rules further down do.
        ASSERT_EQ(verdict.Fault, "");
        const ProblemTerms& terms = verdict.Terms;
        EXPECT_EQ(terms.Solution.Keys.front().Command, row.Key);
        if (row.Variations)
            EXPECT_EQ(terms.Variations(), row.Variations);
        EXPECT_EQ(terms.TakesFlight(), row.Takes);
        EXPECT_EQ(terms.GivesFlight(), row.Gives);
        EXPECT_EQ(terms.IsForcedCheck(), row.ForcedCheck);
        EXPECT_EQ(terms.KeyPromotesToQueen, row.QueenKey);
        EXPECT_EQ(terms.QueenNeeded, row.QueenNeeded);
        EXPECT_EQ(GeneratedFault(terms), row.GeneratedFault);
    }
}

TEST(ProblemRulesTest, UnsoundAndUnreachablePositionsFailFirst) {
    struct Row {
        const char* Fen;
        const char* Fault;
        // True only where the position itself cannot arise; the other rows fail as problems.
        bool Illegal;
    };
    // In the first row White is to move, so Black moved last. The pawn on h7 is still on its first
    // square, and the king on h8 could only have come from g8 or g7, both next to the king on f8.
    // In the third row e8=Q is mate at once.
    const Row rows[] = {
        {"5K1k/5R1p/8/8/8/8/8/8 w - - 0 1", "cannot arise in a game: Black had no legal last move", true},
        {"8/8/2B5/1p6/1k6/1b2Q3/1K6/2R5 w - - 0 1", "has more than one key", false},
        {"k7/4P3/1K6/8/8/8/8/8 w - - 0 1", "has a mate in one", false},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "is not a mate in two", false},
        {"4k3/8/8/8/8/8/8/4K2R b - - 0 1", "White is not to move", false},
    };
    for (const Row& row : rows) {
        const ProblemVerdict verdict = ExamineProblem(row.Fen);
        EXPECT_EQ(verdict.Fault, row.Fault) << row.Fen;
        EXPECT_EQ(verdict.Illegal, row.Illegal) << row.Fen;
        // No solution is handed out with a fault, even where a mate exists, as in the rows with
        // two keys or a mate in one.
        EXPECT_EQ(verdict.Solution, "") << row.Fen;
    }
}

TEST(ProblemTermsTest, MatesAreComparedByTheirSquares) {
    BoardVM board(BoardVM::Detached{});
    LoadPosition(board, "k7/4P3/1K6/8/8/8/8/8 w - - 0 1");
    const std::vector<SolvedMove> mates = MateSolver::MatesInOne(board);
    ASSERT_EQ(mates.size(), 2U); // e8=Q# and e8=R#
    // Both promotions go from e7 to e8, so they count once; the piece chosen does not matter.
    EXPECT_EQ(DistinctMates(mates).size(), 1U);

    // Qb5 and Qxb5 from one square are one mate.
    const SolvedMove quiet{{PgnCoordinate(3, 2), PgnCoordinate(5, 2), std::nullopt}, "Qb5#"};
    const SolvedMove capture{{PgnCoordinate(3, 2), PgnCoordinate(5, 2), std::nullopt}, "Qxb5#"};
    EXPECT_EQ(DistinctMates({quiet, capture}).size(), 1U);
    // When the queen captures on b5 instead of moving there, the threat has still been carried
    // out, so that defence has not stopped it.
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
        // A second pass, because fewest is known only after all lines have been counted. With 2, 1
        // and 1 distinct mates fewest is 1, and fewestStops turns true if either of the last two
        // stops the threat.
        for (const DefenceLine& line : solution.Defences) {
            if (DistinctMates(line.Mates).size() == fewest)
                fewestStops |= StopsThreat(solution.Threats, line.Mates);
            if (line.Move.Command == solution.Defence->Command)
                stored = &line;
        }
        // Still null if no defence has the command of the stored one, and the checks below
        // dereference it.
        ASSERT_TRUE(stored);
        EXPECT_EQ(DistinctMates(stored->Mates).size(), fewest);
        // Holds in both directions: the stored reply stops the threat if some toughest reply does,
        // and does not if none does.
        EXPECT_EQ(StopsThreat(solution.Threats, stored->Mates), fewestStops);
        EXPECT_EQ(solution.Mate->Command, stored->Mates.front().Command);
    }
}

TEST(LegalityTest, PositionsThatCannotArise) {
    struct Row {
        const char* Fen;
        const char* Fault; // empty: the position can arise
    };
    // The fault is the bare text, which ExamineProblem puts behind "cannot arise in a game: ".
    // Three queens beside eight pawns need two promotions with no pawn missing. Pawns on a2 and a3
    // mean that the b-pawn has captured, while Black still has all 16 units.
    const Row rows[] = {
        {"8/8/8/8/k2N1QK1/8/8/8 w - - 0 1", ""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", ""}, // a knight went back
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", ""},
        {"5K1k/5R1p/8/8/8/8/8/8 w - - 0 1", "Black had no legal last move"},
        {"k1K5/p2R4/8/8/8/8/8/8 w - - 0 1", "Black had no legal last move"},
        {"1k6/8/1K6/8/8/8/8/8 w - - 0 1", ""},
        {"4k3/3P4/8/8/8/8/8/4K3 w - - 0 1", "Black, not to move, is in check"},
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "a pawn on the first or last row"},
        {"4k3/8/8/8/8/8/8/4K1p1 w - - 0 1", "a pawn on the first or last row"},
        {"4k3/8/8/8/8/8/8/8 w - - 0 1", "no white king"},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "more than one white king"},
        {"4k3/pppppppp/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", "White has more than 8 pawns"},
        {"QQQ5/8/8/7k/8/8/PPPPPPPP/4K3 w - - 0 1", "White has more promoted pieces than missing pawns"},
        {"rnbqkbnr/pppppppp/8/8/8/P7/P1PPPPPP/RNBQKBNR w KQkq - 0 1",
         "White's pawns need more captures than the opponent has lost"},
        {"5brb/ppppPKPq/pbPPP1pP/nNp1kNR1/2PN3P/1P1PPBPp/1NPBP1nb/4n1n1 w - - 0 1", "White has more than 16 units"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", ""},
        {"4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", "the last move cannot have made this square"},
        // Before the double step the bishop gave check to White's king.
        {"b6k/8/8/3pP3/8/8/8/7K w - d6 0 1", "the en passant square does not follow a double step of Black"},
        // Only a pawn that became a knight on b1 can have given this check, so Black lacks a pawn.
        {"8/8/8/8/8/k1P5/3K4/1n6 w - - 0 1", ""},
        {"8/pppppppp/8/8/8/k1P5/3K4/1n6 w - - 0 1", "Black had no legal last move"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReachabilityFault(row.Fen), row.Fault) << row.Fen;
}

TEST(TwinsTest, CopiesAndNearCopies) {
    struct Row {
        const char* Earlier;
        const char* Later;
        // How Later differs from Earlier: UnitAdded means that Later has the extra unit.
        Copy Relation;
    };
    // Has neither pawns nor castling rights, so it may be turned and mirrored in any direction and
    // stay the same problem.
    constexpr const char* kQueen = "8/8/8/8/8/8/5Q2/4K1nk w - - 0 1";
    // A pawn fixes the direction of play: turned upside down this is another position, unless the
    // colours and the side to move are swapped as well.
    constexpr const char* kPawn = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    // A mirror or a shift may be combined with one change to a unit, but not with two. The queen
    // going from f2 to f3 alone is UnitMoved; when the other units go up a rank with it, the
    // result is Shifted. Castling rights tie king and rooks to their squares, so the mirrored
    // R2K3R is an image only without them.
    const Row rows[] = {
        {kQueen, "8/8/8/8/8/8/2Q5/kn1K4 w - - 0 1", Copy::Image}, // mirror
        {kQueen, "kn1K4/2Q5/8/8/8/8/8/8 w - - 0 1", Copy::Image}, // rotation
        {kPawn, "4K3/4P3/8/8/8/8/8/4k3 w - - 0 1", Copy::None},   // pawns go one way
        {kPawn, "4k3/4p3/8/8/8/8/8/4K3 b - - 0 1", Copy::Image},  // colours swapped
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "3k4/8/8/8/8/8/8/R2K3R w - - 0 1", Copy::Image},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "3k4/8/8/8/8/8/8/R2K3R w KQ - 0 1", Copy::None}, // castling
        {kQueen, "8/8/8/8/8/5Q2/4K1nk/8 w - - 0 1", Copy::Shifted},                           // a rank up
        {kQueen, "8/8/8/8/8/8/4Q3/3K1nk1 w - - 0 1", Copy::Shifted},                          // a file left
        {kQueen, "8/8/8/8/2Q5/kn1K4/8/8 w - - 0 1", Copy::Shifted},                           // mirrored and shifted
        {kPawn, "2k5/8/8/8/8/8/2P5/2K5 w - - 0 1", Copy::Shifted},
        {"8/4k3/8/8/8/8/4P3/4K3 w - - 0 1", "4k3/8/8/8/8/4P3/4K3/8 w - - 0 1", Copy::Shifted}, // a pawn up a rank
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "3k4/8/8/8/8/8/8/R2K3R w - - 0 1", Copy::Image},
        {"8/4k3/8/8/8/8/8/R3K2R w KQ - 0 1", "4k3/8/8/8/8/8/R3K2R/8 w - - 0 1", Copy::None}, // castling pins
        {kQueen, "8/8/8/8/8/5Q2/8/4K1nk w - - 0 1", Copy::UnitMoved},
        {kQueen, "8/8/8/8/8/2Q5/8/kn1K4 w - - 0 1", Copy::UnitMoved}, // in the mirror
        {kQueen, "8/8/8/8/8/2Q5/4K1nk/8 w - - 0 1", Copy::UnitMoved}, // shifted, the queen elsewhere
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "3k4/8/8/8/8/8/8/R3K2R w KQ - 0 1", Copy::UnitMoved},
        {kQueen, "8/8/8/8/8/8/5R2/4K1nk w - - 0 1", Copy::UnitChanged},
        {kQueen, "8/8/8/8/8/5R2/4K1nk/8 w - - 0 1", Copy::UnitChanged}, // shifted, a rook for the queen
        {kQueen, "8/8/8/8/8/3p4/5Q2/4K1nk w - - 0 1", Copy::UnitAdded},
        {kQueen, "8/8/8/8/8/5Q2/4K2k/8 w - - 0 1", Copy::UnitRemoved}, // shifted, without the knight
        {kQueen, "8/8/8/8/8/5Q2/7n/4K2k w - - 0 1", Copy::None},       // two units moved
        {kQueen, "8/8/8/8/8/8/5R2/4K1bk w - - 0 1", Copy::None},       // two units changed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Earlier) + " / " + row.Later);
        EXPECT_EQ(CopyOf(row.Earlier, row.Later), row.Relation) << Describe(CopyOf(row.Earlier, row.Later));
        // Adding and removing are each other's reverse; the other relations are symmetric.
        const Copy reverse = row.Relation == Copy::UnitAdded     ? Copy::UnitRemoved
                             : row.Relation == Copy::UnitRemoved ? Copy::UnitAdded
                                                                 : row.Relation;
        EXPECT_EQ(CopyOf(row.Later, row.Earlier), reverse);
    }
}

TEST(TwinsTest, TheFilterKeepsTheFirstOfEachFamily) {
    // One filter for all the calls: each answer depends on what was admitted before, so their
    // order matters.
    CopyFilter filter;
    EXPECT_EQ(filter.Admit("8/8/8/8/8/8/5Q2/4K1nk w - - 0 1"), Copy::None);
    EXPECT_EQ(filter.Admit("8/8/8/8/8/5Q2/4K1nk/8 w - - 0 1"), Copy::Shifted);
    // A copy of the one left out is a copy of the one kept.
    EXPECT_EQ(filter.Admit("8/8/8/8/5Q2/4K1nk/8/8 w - - 0 1"), Copy::Shifted);
    EXPECT_EQ(filter.Admit("8/8/8/8/8/8/1R6/KN1k4 w - - 0 1"), Copy::None);
    // Looks up the very position just admitted: an identical one counts as an Image.
    EXPECT_EQ(filter.Find("8/8/8/8/8/8/1R6/KN1k4 w - - 0 1"), Copy::Image);
}

} // namespace
} // namespace zodi
