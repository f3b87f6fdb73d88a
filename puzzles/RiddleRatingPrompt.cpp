/*
 * Sends the analytics events for a solved riddle and asks for a rating after a short wait. Each
 * flag registers itself in one shared list, which lets a single call clear them all.
 */
#include "puzzles/RiddleRatingPrompt.h"

#include <algorithm>
#include <vector>

#include "core/AnalyticsService.h"
#include "core/AppLinks.h"
#include "core/CrossService.h"
#include "core/Scheduler.h"
#include "core/Text.h"

namespace zodi {

namespace {

// Every riddle's flag.
std::vector<RatePromptOnce*>& AllFlags() {
    // Built on first use, so flags that are statics in other source files can register whatever
    // the order of their construction.
    static std::vector<RatePromptOnce*> flags;
    return flags;
}

} // namespace

Task<> OfferRiddleRating(LifetimeWatch alive, std::string action) {
    co_await Delay(250);
    // The riddle may have gone during the wait; action is a copy, so it outlives the caller.
    if (!alive)
        co_return;
    const bool accepted = co_await CrossService::RateActionPrompt(
        ZODI_TR("Dialog", "Congratulations!"),
        ZODI_TR("Dialog", "You have solved this puzzle. Would you like to rate this game?"),
        AppLinks::WindowsStoreReviewLink);
    AnalyticsService::Event("RatePrompted", action, accepted ? "accepted" : "denied");
}

RatePromptOnce::RatePromptOnce(const char* action) : _action(action) { AllFlags().push_back(this); }

RatePromptOnce::~RatePromptOnce() { std::erase(AllFlags(), this); }

void RatePromptOnce::Update(bool solved, bool solving, LifetimeWatch alive) {
    if (!solved || solving || _offered)
        return;
    // Set before the prompt starts, so board updates during the wait cannot offer a second one.
    _offered = true;
    AnalyticsService::Event("Solved", _action, "");
    OfferRiddleRating(std::move(alive), _action).Detach();
}

void RatePromptOnce::ResetAllForTests() noexcept {
    for (RatePromptOnce* flag : AllFlags())
        flag->_offered = false;
}

} // namespace zodi
