#pragma once
// Where a problem comes from: the extra origin columns of "PgnRecord".

#include <string>
#include <string_view>

#include "core/Text.h"

namespace zodi {

struct ProblemOrigin {
    std::string Composer;
    std::string Source;
    std::string Year;
    std::string PuzzleId;
    int Rating = 0;

    // What the Source of a problem made by the generator begins with.
    static constexpr std::string_view kGeneratedSource = "Computer-generated";

    // One short credit line: "Samuel Loyd, 1858" / "Samuel Loyd, Chess Monthly, 1858",
    // "Lichess puzzle ID 000Zo" or "Computer-generated problem"; empty when nothing is known.
    [[nodiscard]] std::string Credit() const;
    // The credit's own words, translated where they are shown; %1 is the puzzle's id.
    static constexpr const char* kGeneratedCredit = ZODI_TR("Credit", "Computer-generated problem");
    static constexpr const char* kPuzzleCredit = ZODI_TR("Credit", "Lichess puzzle ID %1");
};

} // namespace zodi
