#pragma once
// What a problemist looks at in a set of problems, per pack and per origin: the play of the
// solution, the keys, duals in the stored line, near-copies, the rating that orders each pack and the
// solver's effort.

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
    int WhiteMaterial = 0, BlackMaterial = 0; // pawn 1, knight and bishop 3, rook 5, queen 9
    int Rating = 0;                           // a game problem's own rating, else the model's (tools/ProblemRating.h)
    int KeyKind = 0;                          // 0 check, 1 capture, 2 quiet
    bool PromotionKey = false;
    bool QueenKey = false;
    bool ForcedCheck = false;
    bool TakesFlight = false;
    bool GivesFlight = false;
    bool Zugzwang = false;
    int Threats = 0;
    int Variations = 0;
    int Defences = 0;
    int Tries = 0;
    long long Effort = 0;    // the solver's nodes, tries included (MateSolution::Nodes)
    bool StoredDual = false; // the stored defence is met by two mates or more
    bool NearCopy = false;   // repeats an earlier problem of the set (board/Twins.h)
};

// The facts of a judged problem of that position whose stored defence is `defence` (notation as the
// board writes it); `rating` is a game problem's own, and the model rates the others.
[[nodiscard]] ProblemFacts FactsOf(const ProblemTerms& terms, const std::string& fen, const std::string& defence,
                                   Origin from, int rating);

// The figures per pack and origin, and the mean rating and effort over each tenth of each pack (the
// problems in pack order).
void PrintFigures(std::ostream& out, const std::vector<ProblemFacts>& problems, int packs);

// Judges every problem of a database file (pack order) and prints its figures.
int PrintDatabaseFigures(const std::string& file, std::ostream& out);

} // namespace zodi::tool
