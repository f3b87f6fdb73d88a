#pragma once
// The five mate-in-2 packs: the title and piece range the packs screen shows, and the numbers of
// pieces the database build puts in each. The ranges of packs 2 and 3 share 7: a 7-piece problem
// goes to pack 2 while it has room, then to pack 3.

#include <array>

#include "core/Text.h"

namespace zodi {

struct PackDefinition {
    int Id;
    const char* Title;
    const char* Range;
    int MinPieces;
    int MaxPieces; // inclusive
};

// Problems on one page of a pack.
inline constexpr int kProblemsPerPage = 18;

inline constexpr std::array<PackDefinition, 5> kPackDefinitions{{
    {1, ZODI_TR("Pack", "Pack 1"), ZODI_TR("Pack", "(4-5 pieces)"), 4, 5},
    {2, ZODI_TR("Pack", "Pack 2"), ZODI_TR("Pack", "(6-7 pieces)"), 6, 7},
    {3, ZODI_TR("Pack", "Pack 3"), ZODI_TR("Pack", "(7-8 pieces)"), 7, 8},
    {4, ZODI_TR("Pack", "Pack 4"), ZODI_TR("Pack", "(9-16 pieces)"), 9, 16},
    {5, ZODI_TR("Pack", "Pack 5"), ZODI_TR("Pack", "(17 pieces+)"), 17, 32},
}};

} // namespace zodi
