#pragma once
// Whether a position can arise in a game: the material fits in two armies, the pawns' file changes
// and the promoted pieces are paid for by missing units, and the side that just moved had a legal
// last move (some unit of it can be taken back, with or without undoing a capture, to a position in
// which the side now to move stood not in check).
//
//   ReachabilityFault("5K1k/5R1p/8/8/8/8/8/8 w - - 0 1") == "Black had no legal last move"

#include <string>

namespace zodi {

// Empty when the position passes every test, else the first test it fails, in words. The FEN must
// be well formed (placement, side to move; castling and en passant fields are optional).
[[nodiscard]] std::string ReachabilityFault(const std::string& fen);

} // namespace zodi
