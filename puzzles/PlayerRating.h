#pragma once
// The player's rating: Glicko-2 from 1500 (deviation 350, volatility 0.06), one rating period per
// problem, played once, at the problem's first attempt: solved at the first try wins against the
// problem's rating, anything else loses. Retries never change it.

#include <cstdint>
#include <vector>

#include "core/Glicko2.h"
#include "database/PlayerRecords.h"

namespace zodi::PlayerRating {

// A problem's rating is an estimate: it plays with this deviation.
inline constexpr double kProblemDeviation = 75;

// The rating after the last record, or the start.
[[nodiscard]] Glicko2Rating Current(const std::vector<RatingRecord>& history);
// The same from the database; the start when it cannot be read.
[[nodiscard]] Glicko2Rating Current();

// The record of a first attempt's result.
[[nodiscard]] RatingRecord After(const Glicko2Rating& before, int problemId, int problemRating, bool won,
                                 std::int64_t time);

// The rating as shown: rounded to a whole number.
[[nodiscard]] int Shown(double rating);

} // namespace zodi::PlayerRating
