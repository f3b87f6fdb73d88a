#pragma once
// What a problemist looks at in a set of problems, per pack and per origin: the play of the
// solution, the keys, duals in the stored line, near-copies, and the difficulty score that orders
// each pack (data/README.md gives its terms and weights).

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "board/ProblemTerms.h"

namespace zodi::tool {

enum class Origin { Composed = 0, Game = 1, Generated = 2 };

[[nodiscard]] const char* OriginName(Origin origin);

struct ProblemFacts {
    int Pack = 0;
    Origin From = Origin::Composed;
    int Units = 0;
    int Rating = 0;  // game problems only
    int KeyKind = 0; // 0 check, 1 capture, 2 quiet
    bool QueenKey = false;
    bool ForcedCheck = false;
    bool TakesFlight = false;
    bool GivesFlight = false;
    bool Zugzwang = false;
    int Variations = 0;
    int Defences = 0;
    int Tries = 0;
    bool StoredDual = false; // the stored defence is met by two mates or more
    bool NearCopy = false;   // repeats an earlier problem of the set (board/Twins.h)
};

// The facts of a judged problem whose stored defence is `defence` (notation as the board writes it).
[[nodiscard]] ProblemFacts FactsOf(const ProblemTerms& terms, const std::string& defence, Origin from, int units,
                                   int rating);

// Higher is harder.
[[nodiscard]] double DifficultyScore(const ProblemFacts& facts);

// The figures per pack and origin, and the score's mean over each tenth of each pack (the problems
// in pack order).
void PrintFigures(std::ostream& out, const std::vector<ProblemFacts>& problems, int packs);

// Judges every problem of a database file (pack order) and prints its figures.
int PrintDatabaseFigures(const std::string& file, std::ostream& out);

} // namespace zodi::tool
