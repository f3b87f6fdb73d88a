#pragma once
// The Glicko-2 rating system (Glickman, "Example of the Glicko-2 system"): a rating, its deviation
// and the volatility of the player's strength, updated after a rating period from its games.
//
//   Glicko2Rating player;                                    // 1500, deviation 350, volatility 0.06
//   player = Glicko2::Update(player, {{1400, 30, 1.0}});     // a win against 1400 (deviation 30)

#include <vector>

namespace zodi {

struct Glicko2Rating {
    double Rating = 1500;
    double Deviation = 350;
    double Volatility = 0.06;
};

// One game of a rating period: the opponent's rating and deviation, and the score (1 win, 0 loss).
struct Glicko2Game {
    double Rating = 1500;
    double Deviation = 350;
    double Score = 0;
};

namespace Glicko2 {

// The system constant: how much the volatility may change in one period.
inline constexpr double kTau = 0.5;

// The player's rating after a period with these games; without games only the deviation grows.
[[nodiscard]] Glicko2Rating Update(const Glicko2Rating& player, const std::vector<Glicko2Game>& games,
                                   double tau = kTau);

} // namespace Glicko2

} // namespace zodi
