// Training chooses the next problem: the retries that are due (1, 3, 7, 21, 60 days while each return
// is solved at the first try), then the untried problem nearest the player's rating and difficulty.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "board/MateAI.h"
#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "puzzles/Training.h"
#include "tests/puzzles/MateIn2Fixture.h"

namespace zodi::testing {
namespace {

// 1. Kf6 Kh6 2. Rh3# 1-0
const char* kKingWalk = "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1";
// Midnight UTC at the start of a day in 2026; the player's days begin at local midnight (UTC+2 here).
constexpr std::int64_t kDay0 = 20'600 * WallClock::kDayMs;
constexpr int kOffsetMinutes = 120;

class TrainingTest : public MateIn2World {
protected:
    void SetUp() override {
        MateIn2World::SetUp();
        WallClock::Register(Wall);
    }
    void TearDown() override {
        WallClock::Register(nullptr);
        MateIn2World::TearDown();
    }

    // Plays problem id on a riddle: the key and the mate, or a wrong first move left unsolved.
    void Attempt(int id, bool clean) {
        PgnMateRiddleVM riddle(std::make_shared<PgnModel>(DatabaseService::GetRandom(id)), 1);
        Tap(riddle.Board, clean ? "f5" : "d3");
        Tap(riddle.Board, clean ? "f6" : "d2");
        Clock->Advance(800);
        Wall->Advance(30'000);
        if (!clean)
            return;
        const auto mates = MateSolver::MatesInOne(*MateAI::CopyBoard(riddle.Board), 1);
        ASSERT_FALSE(mates.empty());
        Tap(riddle.Board, mates.front().Move.Source.ToSan());
        Tap(riddle.Board, mates.front().Move.Destination.ToSan());
        ASSERT_TRUE(riddle.Solved.Value());
    }
    // The local day the schedule brings problem id back on; -1 when it does not.
    std::int64_t DueDay(int id) {
        const auto schedule =
            Training::Schedule(DatabaseService::GetAttempts(), DatabaseService::GetTrainingProblems());
        const auto found = schedule.find(id);
        if (found == schedule.end() || found->second.Learnt)
            return -1;
        return WallClock::DayOf(found->second.Due) - WallClock::DayOf(kDay0);
    }

    std::shared_ptr<ManualWallClock> Wall = std::make_shared<ManualWallClock>(kDay0, kOffsetMinutes);
};

TEST_F(TrainingTest, RetriesComeBackOnTheirDays) {
    MakePacks({{Problem(kKingWalk), Problem(kKingWalk)}});
    // Each row: the day (from day 0, at 21:00 local time: late, so that "after 1 day" is the next
    // day and not 24 hours later), whether 1001 is due then, what the player does, and the day it is
    // due after that (-1: never again).
    enum class Play { Nothing, Clean, Fail };
    const struct {
        int Day;
        bool Due;
        Play Action;
        int DueAfter;
    } days[] = {
        {0, false, Play::Fail, 1},     // failed: back tomorrow
        {1, true, Play::Clean, 4},     // first return: 3 days
        {2, false, Play::Nothing, 4},
        {3, false, Play::Clean, 4},    // early: counts for nothing
        {4, true, Play::Clean, 11},    // second return: 7 days
        {11, true, Play::Fail, 12},    // a failure starts again at 1 day
        {12, true, Play::Clean, 15},
        {15, true, Play::Clean, 22},
        {30, true, Play::Clean, 51},   // late: the next interval counts from the return
        {51, true, Play::Clean, 111},  // 60 days
        {111, true, Play::Clean, -1},  // solved at the first try on every return: learnt
        {400, false, Play::Nothing, -1},
    };
    for (const auto& day : days) {
        SCOPED_TRACE("day " + std::to_string(day.Day));
        Wall = std::make_shared<ManualWallClock>(kDay0 + day.Day * WallClock::kDayMs + 19 * 3'600'000LL, kOffsetMinutes);
        WallClock::Register(Wall);
        const auto next = Training::NextFromDatabase(Training::Difficulty::Normal, {});
        ASSERT_TRUE(next);
        EXPECT_EQ(next->ProblemId == 1001 && next->IsRetry, day.Due);
        if (day.Action != Play::Nothing)
            Attempt(1001, day.Action == Play::Clean);
        EXPECT_EQ(DueDay(1001), day.DueAfter);
    }
    EXPECT_EQ(DatabaseService::GetRatingHistory().size(), 1u) << "only the first attempt rated";
}

// New problems by rating: the closest to the rating moved by the difficulty, ties in pack order;
// problems tried or offered already are left out; due retries come first, the longest due first.
TEST_F(TrainingTest, NewProblemsNearTheRatingAndTheDifficulty) {
    std::vector<TrainingProblem> problems;
    const int ratings[] = {900, 1150, 1400, 1480, 1520, 1800, 1950, 2300};
    for (int i = 0; i < 8; ++i)
        problems.push_back({1001 + i, 1, ratings[i], true, false, false, false});
    const struct {
        double Rating;
        Training::Difficulty Difficulty;
        std::set<int> Skip;
        int Expected;
    } cases[] = {
        {1500, Training::Difficulty::Normal, {}, 1004},          // 1480 and 1520 tie: pack order
        {1500, Training::Difficulty::Normal, {1004}, 1005},
        {1500, Training::Difficulty::Easier, {}, 1002},          // 1200: 1150
        {1500, Training::Difficulty::Harder, {}, 1006},          // 1800
        {1700, Training::Difficulty::Harder, {}, 1007},          // 2000: 1950
        {3000, Training::Difficulty::Normal, {}, 1008},          // none near: the closest of all
        {1500, Training::Difficulty::Normal, {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}, 0},
    };
    for (const auto& c : cases) {
        const auto next = Training::Next(problems, {}, c.Rating, c.Difficulty, kDay0, c.Skip);
        EXPECT_EQ(next ? next->ProblemId : 0, c.Expected) << c.Rating << " " << static_cast<int>(c.Difficulty);
    }
    problems[3].Tried = true;
    EXPECT_EQ(Training::Next(problems, {}, 1500, Training::Difficulty::Normal, kDay0, {})->ProblemId, 1005);

    const Training::RetrySchedule schedule = {
        {1002, {kDay0 + 5 * WallClock::kDayMs, 1, false}}, // not yet
        {1003, {kDay0 - WallClock::kDayMs, 2, false}},
        {1007, {kDay0 - 3 * WallClock::kDayMs, 0, false}}, // due longest
        {1008, {0, 5, true}},                              // learnt
    };
    const auto first = Training::Next(problems, schedule, 1500, Training::Difficulty::Normal, kDay0, {});
    EXPECT_EQ(first->ProblemId, 1007);
    EXPECT_TRUE(first->IsRetry);
    EXPECT_EQ(Training::Next(problems, schedule, 1500, Training::Difficulty::Normal, kDay0, {1007})->ProblemId, 1003);
    EXPECT_FALSE(Training::Next(problems, schedule, 1500, Training::Difficulty::Normal, kDay0, {1007, 1003})->IsRetry);
}

// A problem's unknown rating is its pack's median; a pack without any known, the median of all.
TEST_F(TrainingTest, UnknownRatingsTakeTheMedianOfThePack) {
    MakePacks({{Problem(kKingWalk), Problem(kKingWalk), Problem(kKingWalk), Problem(kKingWalk)},
               {Problem(kKingWalk), Problem(kKingWalk)}});
    const auto rate = [](int id, int rating) {
        SQLite::Database db(DatabaseService::GetPath(), SQLite::OPEN_READWRITE);
        SQLite::Statement update(db, R"(UPDATE "PgnRecord" SET "Rating" = ? WHERE "Id" = ?)");
        update.bind(1, rating);
        update.bind(2, id);
        update.exec();
    };
    rate(1001, 1000);
    rate(1002, 1300);
    rate(1003, 2000);
    const std::map<int, int> expected = {{1001, 1000}, {1002, 1300}, {1003, 2000}, {1004, 1300}, {2001, 1300}, {2002, 1300}};
    for (const TrainingProblem& p : DatabaseService::GetTrainingProblems())
        EXPECT_EQ(p.Rating, expected.at(p.Id)) << p.Id;
    EXPECT_EQ(DatabaseService::GetProblemRating(1004), 1300);
}

} // namespace
} // namespace zodi::testing
