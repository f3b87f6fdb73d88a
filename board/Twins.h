#pragma once
// Positions that are one problem, and the filter that keeps one of each family.
//
// A copy of a position is one of its images under the board's symmetries (a mirror, and without
// pawns the rotations and reflections; none of these while a side may castle), or with the colours
// swapped together with the side to move; the image may also be shifted by whole files and ranks
// (not while a side may castle; two legal positions are legal shifts of each other). A near-copy is
// such an image with one unit added, removed, moved to another square or changed into another kind.
//
//   CopyOf("8/8/8/8/8/8/5Q2/4K1nk w - - 0 1", "8/8/8/8/8/8/2Q5/kn1K4 w - - 0 1") == Copy::Image
//   CopyOf("8/8/8/8/8/8/5Q2/4K1nk w - - 0 1", "8/8/8/8/8/5Q2/4K1nk/8 w - - 0 1") == Copy::Shifted

#include <cstdint>
#include <string>
#include <unordered_set>

namespace zodi {

enum class Copy {
    None,
    Image,       // the same position, a mirror, rotation or colour swap of it
    Shifted,     // an image shifted by whole files and ranks
    UnitMoved,   // ... with one unit on another square
    UnitAdded,   // ... with one unit more
    UnitRemoved, // ... with one unit less
    UnitChanged, // ... with one unit of another kind or colour
};

// How a later position repeats an earlier one, in words ("repeats an earlier position shifted").
[[nodiscard]] const char* Describe(Copy copy);

// How `later` repeats `earlier`, the strongest relation first; Copy::None when it does not. The
// images are those the later position allows (a pawn on it fixes the direction of the ranks).
[[nodiscard]] Copy CopyOf(const std::string& earlier, const std::string& later);

// Keeps one position of each family of copies: the first offered.
class CopyFilter {
public:
    // Copy::None when the position repeats none kept so far (and it is kept), else how it repeats one.
    Copy Admit(const std::string& fen);
    // How the position repeats one kept so far, without keeping it.
    [[nodiscard]] Copy Find(const std::string& fen) const;
    void Keep(const std::string& fen);

private:
    std::unordered_set<std::uint64_t> _keys;
};

// Keeps one problem of each family of copies, and one of each solution text: the first offered.
// A problem whose solution text may repeat (a composed or game problem) still counts for the others.
class ProblemFilter {
public:
    // Empty when the problem is new (and it is kept), else why it repeats one kept so far.
    std::string Admit(const std::string& fen, const std::string& solution, bool solutionMayRepeat = false);

private:
    CopyFilter _positions;
    std::unordered_set<std::string> _solutions;
};

} // namespace zodi
