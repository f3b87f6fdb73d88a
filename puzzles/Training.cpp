/*
 * Chooses the next training problem in two steps. Schedule replays the attempts into a table of
 * retries, and Next takes the most overdue retry or, when none is due, the untried problem nearest
 * the target rating. Both work only on their arguments; NextFromDatabase supplies these from the
 * database and the clock.
 */
#include "puzzles/Training.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "puzzles/PlayerRating.h"

namespace zodi::Training {

int Offset(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easier: return -300;
    case Difficulty::Normal: return 0;
    case Difficulty::Harder: return 300;
    }
    return 0;
}

namespace {

// The start of the day that lies days after the day of ms.
std::int64_t DaysAfter(std::int64_t ms, int days) { return WallClock::StartOfDay(WallClock::DayOf(ms) + days); }

} // namespace

RetrySchedule Schedule(const std::vector<AttemptRecord>& attempts, const std::vector<TrainingProblem>& problems) {
    RetrySchedule schedule;
    schedule.reserve(problems.size());
    for (const AttemptRecord& attempt : attempts) {
        if (attempt.ProblemId == 0)
            continue;
        const auto found = schedule.find(attempt.ProblemId);
        if (attempt.Outcome != AttemptOutcome::FirstTry) {
            // Any result but a first-try solve overwrites the entry, even a learnt one, and puts
            // the problem back to the first interval.
            schedule[attempt.ProblemId] = {DaysAfter(attempt.Ended, kIntervalDays[0]), 0, false};
            continue;
        }
        // The start of the attempt is compared, so one begun just before the due midnight is still
        // early even if it ends after it.
        if (found == schedule.end() || found->second.Learnt || attempt.Started < found->second.Due)
            continue; // never failed, done with, or back before its time
        Retry& retry = found->second;
        // Counts first, then uses the count as index. Failed on day 10 and solved on each due day,
        // a problem returns on days 11, 14, 21, 42 and 102; the fifth solve makes it learnt, so
        // the index never passes 4.
        if (++retry.Returns >= kReturns)
            retry.Learnt = true;
        else
            retry.Due = DaysAfter(attempt.Ended, kIntervalDays[retry.Returns]);
    }
    for (const TrainingProblem& problem : problems)
        if (problem.Tried && !problem.FirstTry)
            schedule.try_emplace(problem.Id, Retry{});
    return schedule;
}

std::optional<Choice> Next(const std::vector<TrainingProblem>& problems, const RetrySchedule& schedule,
                           double rating, Difficulty difficulty, std::int64_t now, const std::set<int>& skip) {
    // The retry due longest ago.
    std::optional<std::pair<std::int64_t, int>> due;
    for (const auto& [id, retry] : schedule)
        if (!retry.Learnt && retry.Due <= now && !skip.count(id) &&
            (!due || std::pair(retry.Due, id) < *due)) // ties in pack order, whatever the table's order
            due = {retry.Due, id};
    if (due)
        return Choice{due->second, true};

    // A rating of 1600 with Harder aims at 1900, where a problem rated 1880 (20 away) beats one
    // rated 1930 (30 away).
    const double target = rating + Offset(difficulty);
    const TrainingProblem* best = nullptr;
    double bestDistance = 0;
    for (const TrainingProblem& problem : problems) {
        if (problem.Tried || skip.count(problem.Id))
            continue;
        const double distance = std::abs(problem.Rating - target);
        if (!best || distance < bestDistance) { // ties: the lower Id, in pack order
            best = &problem;
            bestDistance = distance;
        }
    }
    if (!best)
        return std::nullopt;
    return Choice{best->Id, false};
}

std::optional<Choice> NextFromDatabase(Difficulty difficulty, const std::set<int>& skip) {
    // One list serves both calls, so the schedule and the choice see the same flags.
    const std::vector<TrainingProblem> problems = DatabaseService::GetTrainingProblems();
    return Next(problems, Schedule(DatabaseService::GetAttemptOutcomes(), problems), PlayerRating::Current().Rating,
                difficulty, WallClock::NowMs(), skip);
}

} // namespace zodi::Training
