#pragma once
// One chess problem: header tags, starting position and solution movetext.

#include <optional>
#include <string>
#include <vector>

#include "notation/PgnFenModel.h"
#include "notation/PgnMoveModel.h"

namespace zodi {

class PgnModel {
public:
    int Id = 0;
    std::string Event;
    std::string Site;
    std::string Date;
    std::string Round;
    std::string White;
    std::string Black;
    std::string Result;
    int PiecesCount = 0;
    std::optional<PgnFenModel> FEN;
    std::string Movetext;
    bool Solved = false;
    // Solved at least once without the solution display.
    bool SolvedUnaided = false;
    // Absent until the problem is first tried; true when it was solved at the first try.
    std::optional<bool> FirstTry;
    std::vector<PgnMoveModel> Moves;

    // "Problem #" and the Id.
    [[nodiscard]] std::string FormatedTitle() const { return "Problem #" + std::to_string(Id); }

    // Cuts Movetext into numbered chunks and parses each; does nothing once it has succeeded.
    void ResolveMoveText();

private:
    bool _resolved = false;
};

// The numbered chunks of a movetext, e.g. "1. Qe2 Kd7 " and "2. Qe7# 1-0".
std::vector<std::string> SplitMovetext(const std::string& movetext);

} // namespace zodi
