/*
 * Turns rating records, attempts and problem flags into the numbers behind a progress view. The
 * functions share no state: each works from the lists it is given, and those that depend on the
 * present take it as now. The rating functions read the history front to back, so it must run from
 * the oldest record to the newest.
 */
#include "puzzles/Progress.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/Glicko2.h"
#include "core/PackDefinitions.h"
#include "core/ProblemId.h"
#include "core/WallClock.h"
#include "puzzles/PlayerRating.h"

namespace zodi::Progress {

namespace {

constexpr int kPacks = static_cast<int>(kPackDefinitions.size());

// Takes a copy because it sorts. An even count averages the two middle values in whole numbers:
// 10, 20, 35, 40 gives (20 + 35) / 2 = 27.
std::int64_t Median(std::vector<std::int64_t> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

std::vector<RatingPoint> RatingSeries(const std::vector<RatingRecord>& history) {
    std::vector<RatingPoint> points;
    if (history.empty())
        return points;
    points.push_back({history.front().Time, Glicko2Rating{}.Rating});
    for (const RatingRecord& record : history)
        points.push_back({record.Time, record.Rating});
    return points;
}

RatingTrend Trend(const std::vector<RatingRecord>& history, std::int64_t now, int days) {
    RatingTrend trend;
    trend.Rated = !history.empty();
    trend.Rating = PlayerRating::Shown(PlayerRating::Current(history).Rating);
    const std::int64_t since = now - days * WallClock::kDayMs;
    // The last record not later than since wins, which needs time order. Without one that old, the
    // change is measured from the starting rating.
    double then = Glicko2Rating{}.Rating;
    for (const RatingRecord& record : history)
        if (record.Time <= since)
            then = record.Rating;
    // Subtracts the rounded ratings so that the change agrees with the numbers shown: 1500.4 to
    // 1520.6 gives 1521 - 1500 = 21, though the raw difference is 20.2.
    trend.Change = trend.Rating - PlayerRating::Shown(then);
    return trend;
}

std::vector<PackCount> PackCounts(const std::vector<TrainingProblem>& problems) {
    std::vector<PackCount> packs(kPacks);
    for (int i = 0; i < kPacks; ++i)
        packs[i].Pack = i + 1;
    for (const TrainingProblem& problem : problems) {
        // The group number becomes an index below, so one outside the packs must be dropped first.
        if (problem.GroupId < 1 || problem.GroupId > kPacks)
            continue;
        PackCount& pack = packs[problem.GroupId - 1];
        ++pack.Problems;
        pack.Solved += problem.Solved;
        pack.FirstTry += problem.FirstTry;
    }
    return packs;
}

DaysPlayed Days(const std::vector<AttemptRecord>& attempts, std::int64_t now, int count) {
    std::set<std::int64_t> played;
    for (const AttemptRecord& attempt : attempts)
        played.insert(WallClock::DayOf(attempt.Started));
    DaysPlayed days;
    days.Total = static_cast<int>(played.size());
    const std::int64_t today = WallClock::DayOf(now);
    for (std::int64_t day = today - count + 1; day <= today; ++day)
        days.Days.push_back(played.count(day) > 0);
    // With days 97, 98 and 99 played and today 100 still empty, the count starts at 99 and gives
    // 3.
    for (std::int64_t day = played.count(today) ? today : today - 1; played.count(day); --day)
        ++days.Streak;
    return days;
}

std::vector<PackTime> TimePerProblem(const std::vector<AttemptRecord>& attempts) {
    // Slot 0 takes every solved attempt, even one whose pack is out of range, so its count can
    // exceed the sum of the others.
    std::vector<std::vector<std::int64_t>> times(kPacks + 1);
    for (const AttemptRecord& attempt : attempts) {
        if (attempt.Outcome == AttemptOutcome::Unsolved)
            continue;
        const int pack = ProblemId::FromValue(attempt.ProblemId).Pack;
        times[0].push_back(attempt.DurationMs);
        if (pack >= 1 && pack <= kPacks)
            times[pack].push_back(attempt.DurationMs);
    }
    std::vector<PackTime> result;
    for (int pack = 0; pack <= kPacks; ++pack)
        result.push_back({pack, static_cast<int>(times[pack].size()), Median(times[pack])});
    return result;
}

} // namespace zodi::Progress
