// Every attempt at a problem is kept with its outcome and first move, and the problem's first attempt
// moves the player's rating once: a win when solved at the first try, a loss otherwise.

#include <gtest/gtest.h>

#include <functional>

#include "board/MateAI.h"
#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "puzzles/PgnMateRiddleVM.h"
#include "puzzles/PlayerRating.h"
#include "tests/puzzles/MateIn2Fixture.h"

namespace zodi::testing {
namespace {

// 1. Kf6 Kh6 2. Rh3# 1-0
const char* kKingWalk = "8/7k/8/5K2/8/3R4/8/1B6 w - - 0 1";
constexpr std::int64_t kStart = 1'780'000'000'000; // a day in 2026, in ms

// Two manual clocks run side by side: Clock drives the wait for Black's answer, Wall supplies the
// times stored with attempts. Neither moves the other, so a script has to advance both.
class AttemptTest : public MateIn2World {
protected:
    void SetUp() override {
        MateIn2World::SetUp();
        WallClock::Register(Wall);
        MakePacks({{Problem(kKingWalk), Problem(kKingWalk)}});
    }
    void TearDown() override {
        WallClock::Register(nullptr);
        MateIn2World::TearDown();
    }

public:
    std::unique_ptr<PgnMateRiddleVM> Open(int id = 1001) {
        return std::make_unique<PgnMateRiddleVM>(std::make_shared<PgnModel>(DatabaseService::GetRandom(id)), 1);
    }
    // Two taps make one move; 800 ms on Clock then brings Black's answer, and 20 s on Wall give
    // the attempt a length. Play and Mate have to be public: the script lambdas call them through
    // an AttemptTest&, which a derived test class may not do with protected members.
    void Play(PgnMateRiddleVM& riddle, const std::string& from, const std::string& to) {
        Tap(riddle.Board, from);
        Tap(riddle.Board, to);
        Clock->Advance(800);
        Wall->Advance(20'000);
    }
    // Searches a copy, so the board under test is changed by taps alone. No clock moves here: the
    // mate must count as solved at once, and the attempt ends at the last Wall time.
    void Mate(PgnMateRiddleVM& riddle) {
        const auto mates = MateSolver::MatesInOne(*MateAI::CopyBoard(riddle.Board), 1);
        ASSERT_FALSE(mates.empty());
        Tap(riddle.Board, mates.front().Move.Source.ToSan());
        Tap(riddle.Board, mates.front().Move.Destination.ToSan());
        ASSERT_TRUE(riddle.Solved.Value());
    }

    std::shared_ptr<ManualWallClock> Wall = std::make_shared<ManualWallClock>(kStart);
};

TEST_F(AttemptTest, FirstAttemptIsKeptAndRatedByItsOutcome) {
    const struct {
        const char* Name;
        std::function<void(AttemptTest&, PgnMateRiddleVM&)> Script;
        AttemptOutcome Outcome;
        const char* FirstMove;
        bool Won;
    } cases[] = {
        {"key and mate", [](AttemptTest& t, PgnMateRiddleVM& r) { t.Play(r, "f5", "f6"); t.Mate(r); },
         AttemptOutcome::FirstTry, "Kf6", true},
        {"hint first",
         [](AttemptTest& t, PgnMateRiddleVM& r) {
             // Help counts even though all the moves that follow are the player's own.
             r.HintCommand()();
             t.Play(r, "f5", "f6");
             t.Mate(r);
         },
         AttemptOutcome::Helped, "Kf6", false},
        {"solution shown",
         [](AttemptTest&, PgnMateRiddleVM& r) {
             // Three half-moves are the whole solution, Kf6 Kh6 Rh3#. None is the player's, so the
             // first move stays empty.
             for (int i = 0; i < 3; ++i)
                 r.SolveNextMoveCommand(r);
         },
         AttemptOutcome::Helped, "", false},
        {"another first move, undone",
         [](AttemptTest& t, PgnMateRiddleVM& r) {
             t.Play(r, "d3", "d2");
             r.UndoCommand(r);
             t.Play(r, "f5", "f6");
             t.Mate(r);
         },
         AttemptOutcome::Solved, "Rd2", false},
        {"key, then reset", 
         [](AttemptTest& t, PgnMateRiddleVM& r) {
             // A reset halfway continues the same attempt, but the right key repeated after it is
             // no longer a first try.
             t.Play(r, "f5", "f6");
             r.ResetCommand(r);
             t.Play(r, "f5", "f6");
             t.Mate(r);
         },
         AttemptOutcome::Solved, "Kf6", false},
        {"another first move, left", [](AttemptTest& t, PgnMateRiddleVM& r) { t.Play(r, "d3", "d2"); },
         AttemptOutcome::Unsolved, "Rd2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs an empty history, or the second would already be a retry of 1001. Wall
        // lives on across the cases, so the opening time is read anew below instead of being taken
        // from kStart.
        TearDown();
        SetUp();
        const std::int64_t opened = Wall->NowMs();
        {
            auto riddle = Open();
            // Idle time before the first step: a start stored at opening would be 5 s too early.
            Wall->Advance(5'000);
            c.Script(*this, *riddle);
            if (riddle->Solved.Value()) {
                ASSERT_TRUE(riddle->LastRatingChange());
                EXPECT_EQ(riddle->LastRatingChange()->After > riddle->LastRatingChange()->Before, c.Won);
            }
        } // leaving the page

        const std::vector<AttemptRecord> attempts = DatabaseService::GetAttempts();
        ASSERT_EQ(attempts.size(), 1u);
        EXPECT_EQ(attempts[0].ProblemId, 1001);
        EXPECT_EQ(attempts[0].Outcome, c.Outcome);
        EXPECT_EQ(attempts[0].FirstMove, c.FirstMove);
        EXPECT_EQ(attempts[0].Started, opened + 5'000) << "from the first step";
        // For key and mate, the start is opened + 5 s and one Play adds 20 s, so the attempt ends
        // at opened + 25 s and lasts 20 s. The shown solution moves no clock and lasts 0.
        EXPECT_EQ(attempts[0].DurationMs, attempts[0].Ended - attempts[0].Started);
        EXPECT_EQ(attempts[0].Ended, Wall->NowMs());
        EXPECT_EQ(attempts[0].Position, DatabaseService::PositionOf(kKingWalk));

        const std::vector<RatingRecord> ratings = DatabaseService::GetRatingHistory();
        ASSERT_EQ(ratings.size(), 1u);
        EXPECT_EQ(ratings[0].ProblemId, 1001);
        EXPECT_EQ(ratings[0].Won, c.Won);
        EXPECT_EQ(ratings[0].ProblemRating, 1500) << "no rating known: the default";
        EXPECT_EQ(ratings[0].Rating > 1500, c.Won);
        EXPECT_LT(ratings[0].Deviation, 350);
    }
}

// Retries are kept as attempts and never move the rating; a problem opened and left is no attempt.
TEST_F(AttemptTest, RetriesAreKeptButNotRated) {
    {
        auto riddle = Open();
        Play(*riddle, "d3", "d2");
    }
    const Glicko2Rating afterLoss = PlayerRating::Current();
    EXPECT_LT(afterLoss.Rating, 1500);
    {
        auto riddle = Open();
        Play(*riddle, "f5", "f6");
        Mate(*riddle);
        EXPECT_FALSE(riddle->LastRatingChange()) << "a retry";
        // The mate has ended the attempt, so playing on after this reset makes a third one, unlike
        // a reset before the mate.
        riddle->ResetCommand(*riddle);
        Play(*riddle, "f5", "f6");
        Mate(*riddle);
    }
    {
        auto untouched = Open(1002);
    }
    const std::vector<AttemptRecord> attempts = DatabaseService::GetAttempts();
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_EQ(attempts[0].Outcome, AttemptOutcome::Unsolved);
    EXPECT_EQ(attempts[1].Outcome, AttemptOutcome::FirstTry) << "clean, though not the problem's first try";
    EXPECT_EQ(attempts[2].Outcome, AttemptOutcome::FirstTry);
    EXPECT_EQ(DatabaseService::GetRatingHistory().size(), 1u);
    EXPECT_EQ(PlayerRating::Current().Rating, afterLoss.Rating);
    // With value_or(true) an unset flag fails as well: false must really be stored.
    EXPECT_FALSE(DatabaseService::GetRandom(1001).FirstTry.value_or(true)) << "the flag as before";
}

} // namespace
} // namespace zodi::testing
