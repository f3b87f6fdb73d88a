#include "puzzles/RiddleRatingPrompt.h"

#include "core/AnalyticsService.h"
#include "core/AppLinks.h"
#include "core/CrossService.h"
#include "core/Scheduler.h"

namespace zodi {

Task<> OfferRiddleRating(LifetimeWatch alive, std::string action) {
    co_await Delay(250);
    if (!alive)
        co_return;
    const bool accepted = co_await CrossService::RateActionPrompt(
        "Congratulations!", "You have solved this puzzle. Would you like to rate this game?",
        AppLinks::WindowsStoreReviewLink);
    AnalyticsService::Event("RatePrompted", action, accepted ? "accepted" : "denied");
}

} // namespace zodi
