#include "tools/ProblemRating.h"

#include <algorithm>
#include <cmath>

#include "tools/ProblemFigures.h"

namespace zodi::tool {

namespace {

double Log2Count(long long n) { return std::log2(1.0 + static_cast<double>(std::max(0LL, n))); }

// fit-rating: begin (written by scripts/fit-rating; do not edit by hand)
// 2000 game puzzles; R² 0.218, RMSE 342; 10-fold cross-validation R² 0.209, RMSE 344
constexpr double kIntercept = 832.325;
constexpr std::array<double, kRatingTerms> kWeights = {
    573.073,  // quiet_key
    0.143,    // capturing_key
    -200.143, // forced_check
    230.416,  // promotion_key
    141.077,  // gives_flight
    -94.646,  // takes_flight
    211.457,  // threats
    -104.108, // log_defences
    152.448,  // log_tries
    -1.471,   // white_material
    8.062,    // black_material
    58.609,   // log_nodes
};
constexpr int kRatingFloor = 400, kRatingCeiling = 3000;
// fit-rating: end

} // namespace

const std::array<const char*, kRatingTerms> kRatingTermNames = {
    "quiet_key", "capturing_key", "forced_check", "promotion_key",  "gives_flight",   "takes_flight",
    "threats",   "log_defences",  "log_tries",    "white_material", "black_material", "log_nodes"};

std::array<double, kRatingTerms> RatingTerms(const ProblemFacts& f) {
    const auto flag = [](bool b) { return b ? 1.0 : 0.0; };
    return {flag(f.KeyKind == 2),
            flag(f.KeyKind == 1),
            flag(f.ForcedCheck),
            flag(f.PromotionKey),
            flag(f.GivesFlight),
            flag(f.TakesFlight),
            static_cast<double>(std::min(f.Threats, 3)),
            Log2Count(f.Defences),
            Log2Count(f.Tries),
            static_cast<double>(f.WhiteMaterial),
            static_cast<double>(f.BlackMaterial),
            Log2Count(f.Effort)};
}

int ModelRating(const ProblemFacts& facts) {
    const std::array<double, kRatingTerms> terms = RatingTerms(facts);
    double rating = kIntercept;
    for (int i = 0; i < kRatingTerms; ++i)
        rating += kWeights[i] * terms[i];
    return std::clamp(static_cast<int>(std::lround(rating)), kRatingFloor, kRatingCeiling);
}

void WriteTermsHeader(std::ostream& out) {
    out << "origin\trating";
    for (const char* name : kRatingTermNames)
        out << '\t' << name;
    out << '\n';
}

void WriteTermsLine(std::ostream& out, const ProblemFacts& facts, int ownRating) {
    out << OriginName(facts.From) << '\t' << ownRating;
    for (const double term : RatingTerms(facts))
        out << '\t' << term;
    out << '\n';
}

} // namespace zodi::tool
