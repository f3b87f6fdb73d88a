#pragma once
// A solution of each riddle, as the squares the player taps.

namespace zodi::fakes {

// Eight queens that attack none of the others.
inline constexpr const char* kEightQueens = "a1 e2 h3 f4 c5 g6 b7 d8";

// The stored knight's tour from a1, square by square.
inline constexpr const char* kTour =
    "c2 e1 g2 h4 g6 h8 f7 d8 b7 a5 b3 c1 e2 g1 h3 g5 h7 f8 d7 b8 a6 b4 a2 c3 d1 f2 h1 g3 "
    "h5 g7 e8 c7 a8 b6 a4 b2 c4 a3 b1 d2 f1 h2 g4 h6 g8 e7 c8 a7 b5 d6 f5 e3 d5 f6 e4 c5 "
    "e6 f4 d3 e5 f3 d4 c6";

// The knight checkmate line, each move as its piece's square and its target.
inline constexpr const char* kCheckmateLine = "g8f6 f2f3 f6e4 d1e2 e4g3 e2e7 d8e7 e1f2 g3h1";

} // namespace zodi::fakes
