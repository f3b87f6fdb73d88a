#pragma once
// The five mate-in-2 packs: the title and piece range the packs screen shows, and the numbers of
// pieces the database build puts in each. The ranges of packs 2 and 3 share 7: a 7-piece problem
// goes to pack 2 while it has room, then to pack 3.

#include <array>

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
    {1, "Pack 1", "(4-5 pieces)", 4, 5},
    {2, "Pack 2", "(6-7 pieces)", 6, 7},
    {3, "Pack 3", "(7-8 pieces)", 7, 8},
    {4, "Pack 4", "(9-16 pieces)", 9, 16},
    {5, "Pack 5", "(17 pieces+)", 17, 32},
}};

} // namespace zodi
