#pragma once
// A small bitboard board for screening many positions fast: does White, to move, mate in two with
// a single key that neither captures nor checks, and no mate in one, every unit with a part, the play
// the generator requires (board/ProblemRules.h)? It knows every move but
// castling (the positions screened have no castling rights); the main board and solver confirm
// every position it passes.
//
//   QuickVerdict verdict = QuickScreen(squares); // squares: FEN letters, A1 = 0 ... H8 = 63
//   if (verdict == QuickVerdict::Problem) ...

#include <array>

namespace zodi::tool {

// The first test the position fails, in the order they are made, or Problem.
enum class QuickVerdict {
    BlackInCheck, // the position cannot arise with White to move
    MateInOne,
    NoMate,   // no mate in two
    Cooked,   // more than one key
    LoudKey,  // one key, but it captures or checks, or leaves Black a single reply
    Wasteful, // one quiet key, but a white unit is not needed for the mate, or a black one
              // neither keeps the problem sound nor has a move after the key
    NoPlay,   // ... every unit with a part, but more than one threat or too few variations
    Problem,  // one quiet key, two replies or more, every unit with a part, the play needed
};

[[nodiscard]] QuickVerdict QuickScreen(const std::array<char, 64>& squares);

} // namespace zodi::tool
