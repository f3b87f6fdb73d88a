/*
 * Feeds solved and solving states straight into the prompt flag, without a riddle, and checks
 * which updates lead to an analytics event and a prompt. The event is recorded during the update
 * itself, while the prompt opens only after the manual clock has moved on 250 ms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "puzzles/RiddleRatingPrompt.h"
#include "tests/puzzles/RiddleFakes.h"

namespace zodi {
namespace {

using fakes::AnalyticsEvent;

class RatePromptOnceTest : public fakes::RiddleTest {
protected:
    // Lives as long as the test, so the watches handed to Update stay valid while a prompt is
    // waiting.
    LifetimeToken alive;
};

TEST_F(RatePromptOnceTest, OnlyTheFirstSolutionByHandOffersThePrompt) {
    RatePromptOnce flag("Riddle");
    const struct {
        bool Solved;
        bool Solving;
    } updates[] = {{false, false}, {true, true}, {false, false}, {true, false}, {true, false}, {false, false}};
    // The second update is solved with the solution shown and must not use up the flag; the fourth
    // is the one that counts. The last update withdraws the solution, yet the prompt still opens.
    for (const auto& u : updates)
        flag.Update(u.Solved, u.Solving, alive.Watch());
    EXPECT_EQ(Analytics->Events, (std::vector<AnalyticsEvent>{{"Solved", "Riddle", ""}}));
    Clock->Advance(249);
    EXPECT_EQ(Cross->Prompts.Asked.size(), 0u);
    Clock->Advance(1);
    ASSERT_EQ(Cross->Prompts.PendingCount(), 1u);
    EXPECT_EQ(Cross->Prompts.Last().Title, "Congratulations!");
    Cross->Prompts.Answer(true);
    EXPECT_EQ(Analytics->Events.back(), (AnalyticsEvent{"RatePrompted", "Riddle", "accepted"}));
    flag.Update(true, false, alive.Watch());
    Clock->Advance(1000);
    EXPECT_EQ(Cross->Prompts.Asked.size(), 1u) << "once per run";
}

TEST_F(RatePromptOnceTest, EachRiddleHasItsOwnFlagAndTestsResetThemAll) {
    RatePromptOnce first("First");
    RatePromptOnce second("Second");
    first.Update(true, false, alive.Watch());
    second.Update(true, false, alive.Watch());
    first.Update(true, false, alive.Watch());
    RatePromptOnce::ResetAllForTests();
    first.Update(true, false, alive.Watch());
    second.Update(true, false, alive.Watch());
    // Five updates were solved by hand, but the third repeats First before the reset, which leaves
    // four events.
    EXPECT_EQ(
        Analytics->Events,
        (std::vector<AnalyticsEvent>{
            {"Solved", "First", ""}, {"Solved", "Second", ""}, {"Solved", "First", ""}, {"Solved", "Second", ""}}));
}

} // namespace
} // namespace zodi
