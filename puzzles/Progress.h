#pragma once
// The player's progress as the progress page draws it: the rating over time and its trend, solved and
// at the first try per pack, the days played with the current streak, and the time per problem.

#include <cstdint>
#include <vector>

#include "database/PlayerRecords.h"

namespace zodi::Progress {

struct RatingPoint {
    std::int64_t Time = 0;
    double Rating = 0;
};
// The start (1500, at the first record's time) and the rating after each record.
[[nodiscard]] std::vector<RatingPoint> RatingSeries(const std::vector<RatingRecord>& history);

// The rating now and its change since days ago (from the rating as it stood then).
struct RatingTrend {
    int Rating = 1500;
    int Change = 0;
    bool Rated = false; // any problem rated yet
};
[[nodiscard]] RatingTrend Trend(const std::vector<RatingRecord>& history, std::int64_t now, int days);

struct PackCount {
    int Pack = 0;
    int Problems = 0;
    int Solved = 0;
    int FirstTry = 0;
};
// Packs 1 to 5, whether or not they hold problems.
[[nodiscard]] std::vector<PackCount> PackCounts(const std::vector<TrainingProblem>& problems);

// Whether each of the last count local days (the oldest first, today last) had an attempt, and the
// current streak: the days in a row with one, up to today (or up to yesterday while today has none).
struct DaysPlayed {
    std::vector<bool> Days;
    int Total = 0; // days with an attempt, ever
    int Streak = 0;
};
[[nodiscard]] DaysPlayed Days(const std::vector<AttemptRecord>& attempts, std::int64_t now, int count);

// The median time of the solved attempts of each pack (packs 1 to 5; 0 where none), and of all.
struct PackTime {
    int Pack = 0; // 0: every pack
    int Solved = 0;
    std::int64_t MedianMs = 0;
};
[[nodiscard]] std::vector<PackTime> TimePerProblem(const std::vector<AttemptRecord>& attempts);

} // namespace zodi::Progress
