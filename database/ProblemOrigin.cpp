#include "database/ProblemOrigin.h"

namespace zodi {

std::string ProblemOrigin::Credit() const {
    std::string credit;
    for (const std::string* part : {&Composer, &Source, &Year}) {
        if (part->empty())
            continue;
        if (!credit.empty())
            credit += ", ";
        credit += *part;
    }
    if (credit.empty() && !PuzzleId.empty())
        credit = "Lichess puzzle ID " + PuzzleId;
    return credit;
}

} // namespace zodi
