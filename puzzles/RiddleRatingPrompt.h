#pragma once
// The rating prompt the riddles offer once per run, 250 ms after a solution.

#include <string>

#include "core/Lifetime.h"
#include "core/Task.h"

namespace zodi {

// Skipped when the riddle (watched by alive) has been left during the wait; sends "RatePrompted"
// with the riddle's analytics action and the answer.
Task<> OfferRiddleRating(LifetimeWatch alive, std::string action);

} // namespace zodi
