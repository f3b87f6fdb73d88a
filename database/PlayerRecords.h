#pragma once
// The player's history beside the solved flags: every attempt at a problem (table "AttemptRecord")
// and every change of the player's rating (table "RatingRecord"), with the one rule by which a later
// record of the same thing takes the place of an earlier one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zodi {

// How an attempt ended. Ordered from worst to best.
enum class AttemptOutcome : int {
    Unsolved = 0, // left without a mate
    Helped = 1,   // solved after a hint or with the solution shown
    Solved = 2,   // solved by the player's own moves, not at the first try
    FirstTry = 3, // the first move was the key and the mate came without undo, reset, hint or solution
};

// One attempt: from the first step at a problem (a move, a hint, the solution) to its mate or to
// leaving it. Times in ms since 1970 (UTC).
struct AttemptRecord {
    int ProblemId = 0; // 0: a problem that the current set no longer holds
    // The first four FEN fields of the problem, by which the attempt follows it into a new set.
    std::string Position;
    std::int64_t Started = 0;
    std::int64_t Ended = 0;
    std::int64_t DurationMs = 0;
    AttemptOutcome Outcome = AttemptOutcome::Unsolved;
    std::string FirstMove; // SAN as the board wrote it; empty when no move was played
    bool operator==(const AttemptRecord&) const = default;
};

// The player's rating after the first attempt at a problem: one per problem, never for a retry.
struct RatingRecord {
    int ProblemId = 0;
    std::string Position;
    std::int64_t Time = 0;
    int ProblemRating = 0; // the problem's rating it was played against
    bool Won = false;      // solved at the first try
    double Rating = 1500;
    double Deviation = 350;
    double Volatility = 0.06;
    bool operator==(const RatingRecord&) const = default;
};

// A problem as training chooses among them: its pack, its rating, where the player stands with it.
struct TrainingProblem {
    int Id = 0;
    int GroupId = 0;
    // The problem's rating; one not known is the median of its pack's known ones (of all known ones
    // when its pack has none, else 1500).
    int Rating = 0;
    bool RatingKnown = false;
    bool Solved = false;
    bool Tried = false;    // tried or solved: it no longer takes a first try
    bool FirstTry = false; // solved at the first try
};

// The history a working copy holds.
struct PlayerProgress {
    std::vector<AttemptRecord> Attempts;
    std::vector<RatingRecord> Ratings;
    [[nodiscard]] bool Empty() const { return Attempts.empty() && Ratings.empty(); }
    bool operator==(const PlayerProgress&) const = default;
};

// The one merge rule: an attempt is known by its problem and start, a rating by its problem (each
// problem is rated once); the later record of one takes the place of the earlier.
[[nodiscard]] bool SameAttempt(const AttemptRecord& a, const AttemptRecord& b);
void Merge(std::vector<AttemptRecord>& into, const AttemptRecord& later);
void Merge(std::vector<RatingRecord>& into, const RatingRecord& later);

} // namespace zodi
