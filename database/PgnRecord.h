#pragma once
// One row of the table "PgnRecord": a mate-in-2 problem. Members in column order.

#include <optional>
#include <string>

namespace zodi {

struct PgnRecord {
    int Id = 0;
    int GroupId = 0;
    bool Solved = false;
    std::string FEN;
    int Moves = 0;
    std::string Description;
    std::string Solution;
    bool WhiteMoves = false;
    int PiecesCount = 0;
    // Absent until a validation pass has recorded its outcome.
    std::optional<bool> Validated;
    // Solved at least once without the solution display.
    bool SolvedUnaided = false;
    // The first try: absent until the problem is first tried, true when it was solved at the first try.
    std::optional<bool> FirstTry;
};

} // namespace zodi
