/*
 * Rates a player over one batch of games by the Glicko-2 method. Update moves the values to the
 * internal scale, sums what each game says against the player's old rating, has NewVolatility
 * solve for the volatility, then derives deviation and rating from it and scales back.
 */
#include "core/Glicko2.h"

#include <cmath>
#include <numbers>

namespace zodi::Glicko2 {

namespace {

// Ratings on the Glicko-2 scale: (r - 1500) / 173.7178.
constexpr double kScale = 173.7178;
constexpr double kConvergence = 0.000001;

// Falls from 1 at phi 0 towards 0, so a result against an uncertainly rated opponent counts less.
double G(double phi) { return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (std::numbers::pi * std::numbers::pi)); }

double Expected(double mu, double muJ, double phiJ) { return 1.0 / (1.0 + std::exp(-G(phiJ) * (mu - muJ))); }

// The new volatility (step 5 of the paper, the Illinois algorithm).
double NewVolatility(double sigma, double phi, double v, double delta, double tau) {
    const double a = std::log(sigma * sigma);
    const auto f = [&](double x) {
        const double ex = std::exp(x);
        const double d = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2.0 * d * d) - (x - a) / (tau * tau);
    };
    // A and B must bracket the root of f, in x = ln(sigma²); tau must not be zero, as f divides by
    // its square.
    double A = a;
    double B;
    if (delta * delta > phi * phi + v) {
        B = std::log(delta * delta - phi * phi - v);
    } else {
        double k = 1;
        while (f(a - k * tau) < 0)
            ++k;
        B = a - k * tau;
    }
    double fA = f(A);
    double fB = f(B);
    for (int i = 0; i < 100 && std::abs(B - A) > kConvergence; ++i) {
        const double C = A + (A - B) * fA / (fB - fA);
        const double fC = f(C);
        if (fC * fB <= 0) {
            A = B;
            fA = fB;
        } else {
            // The same end was kept, so its value is halved; otherwise that end could stall and
            // slow convergence.
            fA /= 2;
        }
        B = C;
        fB = fC;
    }
    return std::exp(A / 2);
}

} // namespace

Glicko2Rating Update(const Glicko2Rating& player, const std::vector<Glicko2Game>& games, double tau) {
    const double mu = (player.Rating - 1500) / kScale;
    const double phi = player.Deviation / kScale;
    // Without games only the deviation grows: 200 with volatility 0.06 becomes about 200.27.
    // Returning here also avoids dividing by a zero vInverse.
    if (games.empty())
        return {player.Rating, std::sqrt(phi * phi + player.Volatility * player.Volatility) * kScale, player.Volatility};

    double vInverse = 0;
    double sum = 0;
    for (const Glicko2Game& game : games) {
        const double muJ = (game.Rating - 1500) / kScale;
        const double phiJ = game.Deviation / kScale;
        const double e = Expected(mu, muJ, phiJ);
        const double g = G(phiJ);
        vInverse += g * g * e * (1 - e);
        sum += g * (game.Score - e);
    }
    const double v = 1.0 / vInverse;
    const double delta = v * sum;
    const double sigma = NewVolatility(player.Volatility, phi, v, delta, tau);
    const double phiStar = std::sqrt(phi * phi + sigma * sigma);
    const double phiNew = 1.0 / std::sqrt(1.0 / (phiStar * phiStar) + 1.0 / v);
    const double muNew = mu + phiNew * phiNew * sum;
    return {muNew * kScale + 1500, phiNew * kScale, sigma};
}

} // namespace zodi::Glicko2
