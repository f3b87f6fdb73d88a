#include <gtest/gtest.h>

#include <cmath>

#include "core/Glicko2.h"

namespace zodi {
namespace {

// Glickman's worked example: 1500 / 200 / 0.06, tau 0.5, one period against 1400/30 (won),
// 1550/100 (lost) and 1700/300 (lost).
TEST(Glicko2, WorkedExampleOfThePaper) {
    const Glicko2Rating after = Glicko2::Update({1500, 200, 0.06}, {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}}, 0.5);
    EXPECT_NEAR(after.Rating, 1464.06, 0.01);
    EXPECT_NEAR(after.Deviation, 151.52, 0.01);
    EXPECT_NEAR(after.Volatility, 0.05999, 0.00001);
}

TEST(Glicko2, PeriodWithoutGamesOnlyWidensTheDeviation) {
    const Glicko2Rating after = Glicko2::Update({1500, 200, 0.06}, {});
    EXPECT_EQ(after.Rating, 1500);
    EXPECT_NEAR(after.Deviation, 173.7178 * std::sqrt(std::pow(200 / 173.7178, 2) + 0.06 * 0.06), 1e-9);
    EXPECT_EQ(after.Volatility, 0.06);
}

// One problem per period, as the player's rating goes: a win over a stronger problem is worth more
// than over a weaker one, a loss to a weaker one costs more; a new player moves far, a settled one little.
TEST(Glicko2, OneGamePeriodsMoveTheRatingTheRightWay) {
    const Glicko2Rating start;
    const auto change = [](const Glicko2Rating& player, double problem, double score) {
        return Glicko2::Update(player, {{problem, 75, score}}).Rating - player.Rating;
    };
    EXPECT_GT(change(start, 1800, 1), change(start, 1200, 1));
    EXPECT_GT(change(start, 1200, 1), 0);
    EXPECT_LT(change(start, 1200, 0), change(start, 1800, 0));
    EXPECT_LT(change(start, 1800, 0), 0);
    const Glicko2Rating settled{1500, 60, 0.06};
    EXPECT_LT(std::abs(change(settled, 1500, 1)), std::abs(change(start, 1500, 1)) / 4);
    EXPECT_LT(Glicko2::Update(start, {{1500, 75, 1}}).Deviation, start.Deviation);
}

} // namespace
} // namespace zodi
