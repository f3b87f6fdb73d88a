#pragma once
// A problem's rating on the scale of the game puzzles' own (Lichess) ratings, for the problems that
// have none: a linear model of the terms that make a mate in two hard, fitted on the sound game
// puzzles by scripts/fit-rating, which writes its coefficients into ProblemRating.cpp
// (data/README.md gives the fit and its error). The database build rates every composed and
// generated problem with it; a game problem keeps its own rating.
//
//   zodi-tool db build OUT.db --data data --terms terms.tsv   # the table the fit reads
//   scripts/fit-rating terms.tsv                               # fits, rewrites the coefficients

#include <array>
#include <ostream>

namespace zodi::tool {

struct ProblemFacts;
enum class Origin;

inline constexpr int kRatingTerms = 12;

// The terms' names, in order, as the terms table's header writes them.
extern const std::array<const char*, kRatingTerms> kRatingTermNames;

// The model's inputs: flags as 0 or 1, counts as log2(1 + n), material in points.
[[nodiscard]] std::array<double, kRatingTerms> RatingTerms(const ProblemFacts& facts);

// The model's rating, rounded and kept within the game puzzles' range.
[[nodiscard]] int ModelRating(const ProblemFacts& facts);

// The terms table: a header, then per problem its origin, its own rating (0 when none) and the terms.
void WriteTermsHeader(std::ostream& out);
void WriteTermsLine(std::ostream& out, const ProblemFacts& facts, int ownRating);

} // namespace zodi::tool
