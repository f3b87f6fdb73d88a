// Solved unaided or with the solution shown: the mark on the pack page, in the database and in the
// pack's unaided counter.

#include <gtest/gtest.h>

#include "board/MateAI.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "tests/puzzles/MateIn2Fixture.h"

namespace zodi::testing {
namespace {

// 1. Kf6 Kh6 2. Rh3# 1-0
const char* kKingWalk = "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1";

class UnaidedSolveTest : public MateIn2World {
protected:
    // The solution has three half-moves, Kf6 Kh6 Rh3#, and each command plays one.
    void ShowSolution(PgnMateRiddleVM& riddle) {
        for (int i = 0; i < 3; ++i)
            riddle.SolveNextMoveCommand(riddle);
        ASSERT_TRUE(riddle.Solved.Value());
    }
    // Plays the first move by hand and then looks up a mate for whatever reply is on the board.
    // After Kf6 the black king can go to h6, g8 or h8, so a fixed second move would tie the helper
    // to one reply.
    void PlaySolution(PgnMateRiddleVM& riddle) {
        Tap(riddle.Board, "f5");
        Tap(riddle.Board, "f6");
        // Gives the reply time to be played; the search below needs the position after it.
        Clock->Advance(800);
        auto copy = MateAI::CopyBoard(riddle.Board);
        const auto mates = MateSolver::MatesInOne(*copy, 1);
        // Guards the calls to front() below.
        ASSERT_FALSE(mates.empty());
        Tap(riddle.Board, mates.front().Move.Source.ToSan());
        Tap(riddle.Board, mates.front().Move.Destination.ToSan());
        ASSERT_TRUE(riddle.Solved.Value());
    }
};

TEST_F(UnaidedSolveTest, ShownSolutionCountsAndALaterUnaidedSolveAddsTheMark) {
    MakePacks({{Problem(kKingWalk), Problem(kKingWalk)}});
    // Opened before anything is solved, so the checks below show that an open page follows the
    // changes.
    GroupContentsVM page(*World->PackRows[0], 1);
    PgnMateRiddleVM riddle(std::make_shared<PgnModel>(DatabaseService::GetRandom(1001)), 1);
    const PackRow& row = *World->PackRows[0];

    ShowSolution(riddle);
    EXPECT_EQ(row.SolvedProblemsCount.Value(), 1);
    EXPECT_EQ(row.SolvedUnaidedCount.Value(), 0);
    EXPECT_TRUE(page.VisibleProblems[0]->Solved);
    EXPECT_FALSE(page.VisibleProblems[0]->SolvedUnaided);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 1);
    EXPECT_EQ(DatabaseService::GetSolvedUnaidedCount(1), 0);

    riddle.ResetCommand(riddle);
    PlaySolution(riddle);
    // The solved count stays at 1 because the shown solution already counted; only the unaided
    // count moves.
    EXPECT_EQ(row.SolvedProblemsCount.Value(), 1) << "not a first solution";
    EXPECT_EQ(row.SolvedUnaidedCount.Value(), 1);
    EXPECT_TRUE(page.VisibleProblems[0]->SolvedUnaided);
    EXPECT_EQ(DatabaseService::GetSolvedUnaidedCount(1), 1);

    // Showing the solution again takes nothing away.
    riddle.ResetCommand(riddle);
    ShowSolution(riddle);
    riddle.ResetCommand(riddle);
    PlaySolution(riddle);
    EXPECT_EQ(row.SolvedUnaidedCount.Value(), 1);
    EXPECT_EQ(DatabaseService::GetSolvedUnaidedCount(1), 1);
    EXPECT_TRUE(DatabaseService::GetRandom(1001).SolvedUnaided);
    // The second problem has the same position, so this shows that marks belong to the database
    // entry and not to the FEN.
    EXPECT_FALSE(DatabaseService::GetRandom(1002).Solved);
}

} // namespace
} // namespace zodi::testing
