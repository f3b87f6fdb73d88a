/*
 * Adds an attempt or a rating to a history list so that it holds one entry per thing: the first
 * entry that matches the later record is overwritten where it stands, and with no match the record
 * goes to the end.
 */
#include "database/PlayerRecords.h"

#include <algorithm>

namespace zodi {

bool SameAttempt(const AttemptRecord& a, const AttemptRecord& b) {
    // Id 0 and an empty position match nothing, so two attempts with ProblemId 0 need one
    // non-empty position in common.
    return a.Started == b.Started &&
           ((a.ProblemId != 0 && a.ProblemId == b.ProblemId) || (!a.Position.empty() && a.Position == b.Position));
}

void Merge(std::vector<AttemptRecord>& into, const AttemptRecord& later) {
    const auto same = std::find_if(into.begin(), into.end(), [&](const AttemptRecord& a) { return SameAttempt(a, later); });
    if (same == into.end())
        into.push_back(later);
    else
        *same = later;
}

void Merge(std::vector<RatingRecord>& into, const RatingRecord& later) {
    const auto same = std::find_if(into.begin(), into.end(), [&](const RatingRecord& r) {
        return (r.ProblemId != 0 && r.ProblemId == later.ProblemId) || (!r.Position.empty() && r.Position == later.Position);
    });
    if (same == into.end())
        into.push_back(later);
    else
        *same = later;
}

} // namespace zodi
