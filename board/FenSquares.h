#pragma once
// A FEN text read into 64 squares of piece letters, for the position tests that need no board.

#include <array>
#include <string>

namespace zodi {

struct FenSquares {
    std::array<char, 64> Squares{}; // A1 = 0 ... H8 = 63: the FEN letter (upper case White), or 0
    bool WhiteToMove = true;
    std::string Castling = "-";
    int EnPassant = -1; // the square a double step passed over, or -1
    bool Fits = true;   // false unless the placement is eight ranks of eight squares of known pieces
};

// Missing fields keep their defaults: White to move, no castling, no en passant square.
[[nodiscard]] FenSquares ReadFenSquares(const std::string& fen);

} // namespace zodi
