#pragma once
// Positions that are one problem: the same position up to the board's symmetries (a mirror, and
// without pawns the rotations and reflections; none of these while a side may castle), or with the
// colours swapped together with the side to move, or with one unit standing elsewhere.
//
//   TwinKey("8/8/8/8/8/8/5Q2/4K1nk w - - 0 1") == TwinKey("8/8/8/8/8/8/2Q5/kn1K4 w - - 0 1")

#include <string>
#include <vector>

namespace zodi {

// The same text for every image of a position under the symmetries it allows.
[[nodiscard]] std::string TwinKey(const std::string& fen);

// Texts shared by two positions exactly when one is the other, or an image of it, with one unit
// moved to another square.
[[nodiscard]] std::vector<std::string> DisplacedKeys(const std::string& fen);

} // namespace zodi
