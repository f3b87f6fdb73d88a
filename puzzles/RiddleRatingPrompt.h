#pragma once
// The rating prompt the riddles offer once per run, 250 ms after a solution found by hand.

#include <string>

#include "core/Lifetime.h"
#include "core/Task.h"

namespace zodi {

// Skipped when the riddle (watched by alive) has been left during the wait; sends "RatePrompted"
// with the riddle's analytics action and the answer.
Task<> OfferRiddleRating(LifetimeWatch alive, std::string action);

// Whether one riddle's rating prompt has been offered in this run: a static of the riddle, shared by
// its instances, never stored.
class RatePromptOnce {
public:
    // action: the riddle's analytics action.
    explicit RatePromptOnce(const char* action);
    ~RatePromptOnce();
    RatePromptOnce(const RatePromptOnce&) = delete;
    RatePromptOnce& operator=(const RatePromptOnce&) = delete;

    // The tail of a board update. The first solution of the run that is not the stored one being shown
    // sends "Solved" and offers the prompt (OfferRiddleRating); every other call does nothing.
    void Update(bool solved, bool solving, LifetimeWatch alive);

    // For tests: every riddle offers its prompt again.
    static void ResetAllForTests() noexcept;

private:
    const char* _action;
    bool _offered = false;
};

} // namespace zodi
