#include "database/ProblemOrigin.h"

namespace zodi {

std::string ProblemOrigin::Credit() const {
    // The generator's seed and candidate number are for whoever rebuilds the set, not for the player.
    if (Composer.empty() && Source.starts_with(kGeneratedSource))
        return kGeneratedCredit;
    std::string credit;
    for (const std::string* part : {&Composer, &Source, &Year}) {
        if (part->empty())
            continue;
        if (!credit.empty())
            credit += ", ";
        credit += *part;
    }
    if (credit.empty() && !PuzzleId.empty())
        credit = std::string(kPuzzleCredit).replace(std::string_view(kPuzzleCredit).find("%1"), 2, PuzzleId);
    return credit;
}

} // namespace zodi
