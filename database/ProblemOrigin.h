#pragma once
// Where a problem comes from: the extra origin columns of "PgnRecord".

#include <string>

namespace zodi {

struct ProblemOrigin {
    std::string Composer;
    std::string Source;
    std::string Year;
    std::string PuzzleId;
    int Rating = 0;

    // One short credit line: "Samuel Loyd, 1858" / "Samuel Loyd, Chess Monthly, 1858" or
    // "Lichess puzzle ID 000Zo"; empty when nothing is known.
    [[nodiscard]] std::string Credit() const;
};

} // namespace zodi
