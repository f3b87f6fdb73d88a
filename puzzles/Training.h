#pragma once
// Training: the next problem for this player. First the retries that are due: a problem failed, or
// solved only with a hint or the solution (or not at the first try), comes back after 1 day, then 3,
// 7, 21 and 60 days while it is solved at the first try on each return; a failure starts again at 1
// day. Days are the player's local days: a problem failed in the evening is due the next morning.
// Then the untried problem of any pack closest to the player's rating moved by the difficulty (so
// within 150 points of it whenever one is).
//
//   const auto schedule = Training::Schedule(attempts, problems);
//   const auto next = Training::Next(problems, schedule, rating, Training::Difficulty::Normal, now, {});

#include <cstdint>
#include <unordered_map>
#include <optional>
#include <set>
#include <vector>

#include "database/PlayerRecords.h"

namespace zodi::Training {

// Days until each return, in order.
inline constexpr int kIntervalDays[] = {1, 3, 7, 21, 60};
inline constexpr int kReturns = static_cast<int>(std::size(kIntervalDays));

enum class Difficulty { Easier, Normal, Harder };
// Points added to the player's rating: -300, 0, +300.
[[nodiscard]] int Offset(Difficulty difficulty);

// Where a problem stands in the schedule.
struct Retry {
    // When it comes back: the start of a local day, in ms since 1970; 0 for one on record from before
    // attempts were kept.
    std::int64_t Due = 0;
    int Returns = 0;     // returns solved at the first try since the last failure
    bool Learnt = false; // solved at the first try on every return: it does not come back
};

using RetrySchedule = std::unordered_map<int, Retry>;

// The schedule from the attempts in start order, for the problems that have failed once; a problem to
// retry by its flags (tried and unsolved, or solved but not at the first try) without any attempt on
// record is due at once. A solve at the first try before the problem is due changes nothing.
[[nodiscard]] RetrySchedule Schedule(const std::vector<AttemptRecord>& attempts,
                                            const std::vector<TrainingProblem>& problems);

struct Choice {
    int ProblemId = 0;
    bool IsRetry = false;
};

// The next problem, leaving out those in skip (already offered); none when nothing is left.
[[nodiscard]] std::optional<Choice> Next(const std::vector<TrainingProblem>& problems,
                                         const RetrySchedule& schedule, double rating, Difficulty difficulty,
                                         std::int64_t now, const std::set<int>& skip);

// The same over the database, at the player's current rating and the wall clock's time.
[[nodiscard]] std::optional<Choice> NextFromDatabase(Difficulty difficulty, const std::set<int>& skip);

} // namespace zodi::Training
