/*
 * Turns one problem's outcome into the player's next Glicko-2 rating: the latest stored record
 * supplies the state before, and the new record is returned for the caller to save.
 */
#include "puzzles/PlayerRating.h"

#include <cmath>
#include <iostream>

#include "database/DatabaseService.h"

namespace zodi::PlayerRating {

// Expects oldest first, since the last record alone counts.
Glicko2Rating Current(const std::vector<RatingRecord>& history) {
    if (history.empty())
        return {};
    const RatingRecord& last = history.back();
    return {last.Rating, last.Deviation, last.Volatility};
}

Glicko2Rating Current() {
    // A failed read yields the same default rating as an empty history.
    try {
        const std::optional<RatingRecord> last = DatabaseService::GetLastRating();
        return last ? Glicko2Rating{last->Rating, last->Deviation, last->Volatility} : Glicko2Rating{};
    } catch (const std::exception& e) {
        std::clog << "Cannot read the rating history: " << e.what() << '\n';
        return {};
    }
}

RatingRecord After(const Glicko2Rating& before, int problemId, int problemRating, bool won, std::int64_t time) {
    // The problem acts as a single opponent, scoring 1.0 for a win and 0.0 for a loss.
    const Glicko2Rating after =
        Glicko2::Update(before, {{static_cast<double>(problemRating), kProblemDeviation, won ? 1.0 : 0.0}});
    RatingRecord record;
    record.ProblemId = problemId;
    record.Time = time;
    record.ProblemRating = problemRating;
    record.Won = won;
    record.Rating = after.Rating;
    record.Deviation = after.Deviation;
    record.Volatility = after.Volatility;
    return record;
}

// Halves round away from zero: 1499.5 gives 1500.
int Shown(double rating) { return static_cast<int>(std::lround(rating)); }

} // namespace zodi::PlayerRating
