// Solved at the first try or not: what an attempt does to the stored first try, the pack page, the
// pack's counter and the problems to retry.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <sstream>

#include "board/MateAI.h"
#include "database/ProblemStanding.h"
#include "puzzles/GroupContentsVM.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "tests/puzzles/MateIn2Fixture.h"

namespace zodi::testing {
namespace {

// 1. Kf6 Kh6 2. Rh3# 1-0; 1. Rd8 is not the key.
const char* kKingWalk = "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1";

// The tests play problem 1001, the first problem of pack 1. Ids are the pack number times 1000
// plus the place in the pack, so 1002 is its neighbour and 4001 opens pack 4.
class FirstTryTest : public MateIn2World {
protected:
    // The record is read from the database on each call, so a reopened riddle knows about earlier
    // attempts only through what was stored.
    std::unique_ptr<PgnMateRiddleVM> Open() {
        return std::make_unique<PgnMateRiddleVM>(std::make_shared<PgnModel>(DatabaseService::GetRandom(1001)), 1);
    }

    // One step of an attempt, as the puzzle page's controls and the board's taps take it.
    void Do(std::unique_ptr<PgnMateRiddleVM>& riddle, const std::string& step) {
        // This reference is bound to the riddle held on entry. The "reopen" step replaces that
        // object, so vm must not be used after it.
        PgnMateRiddleVM& vm = *riddle;
        if (step == "key" || step == "wrong") {
            // A move takes two taps, the piece and then its target: f5 to f6 for the key, d3 to d8
            // for the wrong move.
            Tap(vm.Board, step == "key" ? "f5" : "d3");
            Tap(vm.Board, step == "key" ? "f6" : "d8");
            // The reply is played only once the clock has moved on by the answer delay. The
            // history must then hold exactly two moves, so "key" and "wrong" work only from an
            // empty history: on a new riddle, or after "undo" or "reset".
            Clock->Advance(PgnMateRiddleVM::kAnswerDelayMs);
            ASSERT_EQ(vm.Board.History.size(), 2u) << step;
        } else if (step == "mate") {
            // The mating move is searched for on a copy, which leaves the played board alone and
            // lets the step work after whichever reply allows a mate in one.
            auto copy = MateAI::CopyBoard(vm.Board);
            const auto mates = MateSolver::MatesInOne(*copy, 1);
            ASSERT_FALSE(mates.empty());
            Tap(vm.Board, mates.front().Move.Source.ToSan());
            Tap(vm.Board, mates.front().Move.Destination.ToSan());
            ASSERT_TRUE(vm.Solved.Value());
        } else if (step == "undo") {
            vm.UndoCommand(vm);
        } else if (step == "reset") {
            vm.ResetCommand(vm);
        } else if (step == "hint") {
            vm.HintCommand()();
        } else if (step == "solution") {
            // A mate in two has three plies, as in Kf6, Kh6, Rh3, hence three requests. No clock
            // advance is needed between them.
            for (int i = 0; i < 3; ++i)
                vm.SolveNextMoveCommand(vm);
            ASSERT_TRUE(vm.Solved.Value());
        } else if (step == "reopen") {
            riddle = Open();
        } else {
            // FAIL and the ASSERT macros return from Do alone, so the calling test still runs its
            // next step.
            FAIL() << "no step " << step;
        }
    }
};

TEST_F(FirstTryTest, OnlyTheKeyFirstAndAMateWithoutHelpIsAFirstTry) {
    const struct {
        const char* Name;
        // The third flag has three states: NULL when no try is recorded, 0 when tried without a
        // first-try solution, 1 when solved at the first try. NULL can stand beside a solved
        // problem, as in the row "1, NULL, NULL".
        const char* Stored; // the problem's flags before: "Solved", "SolvedUnaided", "FirstTry"
        const char* Steps;
        ProblemStanding Standing;
    } cases[] = {
        {"the key, then the mate", "0, NULL, NULL", "key mate", ProblemStanding::SolvedFirstTry},
        {"the key, then the mate after the page was left", "0, NULL, NULL", "key mate reopen key mate",
         ProblemStanding::SolvedFirstTry},
        {"opened, nothing played", "0, NULL, NULL", "", ProblemStanding::Untried},
        {"a wrong first move", "0, NULL, NULL", "wrong", ProblemStanding::Tried},
        {"a wrong first move, taken back", "0, NULL, NULL", "wrong undo key mate", ProblemStanding::Solved},
        {"the key, taken back", "0, NULL, NULL", "key undo key mate", ProblemStanding::Solved},
        {"the key, then reset", "0, NULL, NULL", "key reset key mate", ProblemStanding::Solved},
        {"a hint first", "0, NULL, NULL", "hint key mate", ProblemStanding::Solved},
        {"a hint after the key", "0, NULL, NULL", "key hint mate", ProblemStanding::Solved},
        {"a hint only", "0, NULL, NULL", "hint", ProblemStanding::Tried},
        {"the solution shown", "0, NULL, NULL", "solution", ProblemStanding::SolvedShown},
        {"the solution shown, then played", "0, NULL, NULL", "solution reset key mate", ProblemStanding::Solved},
        {"tried and left, then the key", "0, NULL, NULL", "key reopen key mate", ProblemStanding::Solved},
        {"tried in an earlier run", "0, NULL, 0", "key mate", ProblemStanding::Solved},
        {"solved before first tries were kept", "1, NULL, NULL", "key mate", ProblemStanding::Solved},
        {"solved at the first try, then shown", "1, 1, 1", "solution", ProblemStanding::SolvedFirstTry},
    };
    // Both problems have the same position: 1001 is played, and 1002 shows that an attempt changes
    // no other row.
    MakePacks({{Problem(kKingWalk), Problem(kKingWalk)}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            // The flags are spliced in as SQL text so that a case can set NULL. The inner block
            // closes this connection before the view models are built.
            SQLite::Database db(DatabaseService::GetPath(), SQLite::OPEN_READWRITE);
            db.exec(std::string(R"(UPDATE "PgnRecord" SET ("Solved", "SolvedUnaided", "FirstTry") = ()") + c.Stored +
                    R"() WHERE "Id" = 1001)");
        }
        // Built after the update, so that its counters start from this case's flags and not from
        // those the previous case left.
        World = std::make_unique<Global>();
        const int firstTriesBefore = World->PackRows[0]->SolvedFirstTryCount.Value();
        // The page is opened before the attempt and stays open during it, so its tile matches
        // below only if the attempt updates it as well as the database.
        GroupContentsVM page(*World->PackRows[0], 1);
        std::unique_ptr<PgnMateRiddleVM> riddle = Open();
        std::istringstream steps(c.Steps);
        for (std::string step; steps >> step;)
            Do(riddle, step);
        // The riddle is destroyed first, so the checks see what remains once the page has been
        // left.
        riddle.reset();

        const PgnModel stored = DatabaseService::GetRandom(1001);
        EXPECT_EQ(StandingOf(stored.Solved, stored.SolvedUnaided, stored.FirstTry), c.Standing);
        const PgnModel& tile = *page.VisibleProblems.front();
        EXPECT_EQ(StandingOf(tile.Solved, tile.SolvedUnaided, tile.FirstTry), c.Standing) << "the pack page";
        const bool firstTry = c.Standing == ProblemStanding::SolvedFirstTry;
        EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), firstTry ? 1 : 0);
        EXPECT_EQ(World->PackRows[0]->SolvedFirstTryCount.Value(), firstTry ? 1 : 0);
        // The counter must not fall. In the last case it starts at 1, and showing the solution
        // must leave it there.
        EXPECT_LE(firstTriesBefore, World->PackRows[0]->SolvedFirstTryCount.Value());
        // Problem 1002 is never tried, so the list holds 1001 or nothing.
        const std::vector<PgnModel> retry = DatabaseService::GetRetryProblems(std::nullopt, 18);
        EXPECT_EQ(retry.size(), ToRetry(c.Standing) ? 1u : 0u);
        EXPECT_FALSE(DatabaseService::GetRandom(1002).FirstTry) << "the other problem is untouched";
    }
}

TEST_F(FirstTryTest, TheFirstTryStaysOpenOnlyFromTheKeyToTheMate) {
    MakePacks({{Problem(kKingWalk)}});
    auto riddle = Open();
    EXPECT_TRUE(riddle->FirstTryOpen());
    EXPECT_FALSE(DatabaseService::GetRandom(1001).FirstTry) << "opening is no try";
    Tap(riddle->Board, "f5");
    Tap(riddle->Board, "f6");
    EXPECT_TRUE(riddle->FirstTryOpen());
    // The open first try and the stored flag differ here: the flag is already false, before the
    // reply has come, and becomes true only if the mate follows without help.
    EXPECT_EQ(DatabaseService::GetRandom(1001).FirstTry, std::optional<bool>(false))
        << "tried from the first move on, in case the mate never comes";
    Clock->Advance(PgnMateRiddleVM::kAnswerDelayMs);
    EXPECT_TRUE(riddle->FirstTryOpen());
    riddle->UndoCommand(*riddle);
    EXPECT_FALSE(riddle->FirstTryOpen());
}

TEST_F(FirstTryTest, RetryPageListsEveryPackInPackOrderAndOpensEachInItsPack) {
    MakePacks({{Problem(kKingWalk), Problem(kKingWalk)}, {Problem(kKingWalk)}, {}, {Problem(kKingWalk)}});
    // Tried out of order on purpose: the expected 1002, 2001, 4001 cannot come from the order of
    // the attempts. Pack 3 is empty and must be skipped, and 1001, solved at the first try, must
    // stay off the list.
    for (const int id : {4001, 1002, 2001})
        DatabaseService::SetProblemAsTried(id);
    DatabaseService::SetProblemAsSolved(1001, true, true, true);

    int opened = 0;
    NavigationService::Fill({
        .NavigateToMateIn2 =
            [&](std::shared_ptr<PgnModel> model, int groupId) {
                EXPECT_EQ(groupId, model->Id / 1000);
                // The completed task gives the tap nothing to wait for, so the count can be
                // checked right after the loop.
                ++opened;
                return Task<>::Completed();
            },
        .DisplayAlert = nullptr,
        .ConfirmAlert = nullptr,
        .ShowGroupContents = nullptr,
    });
    GroupContentsVM retry(GroupContentsVM::RetryList{});
    EXPECT_TRUE(retry.IsRetry());
    EXPECT_EQ(retry.Index.Value(), 1);
    EXPECT_EQ(retry.TotalPages.Value(), 1);
    std::vector<int> ids;
    for (const auto& problem : retry.VisibleProblems) {
        ids.push_back(problem->Id);
        // The retry page mixes packs, so the pack comes from the problem and not from the page:
        // 4001 / 1000 gives 4.
        EXPECT_EQ(retry.GroupOf(*problem), problem->Id / 1000);
        retry.ItemTapped(problem).Detach();
    }
    EXPECT_EQ(ids, (std::vector<int>{1002, 2001, 4001}));
    EXPECT_EQ(opened, 3);
}

} // namespace
} // namespace zodi::testing
