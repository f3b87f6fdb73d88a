#pragma once
// A position on 64 squares of FEN letters: the one form the position tests, the twin tests and the
// generator work on, read from and written to FEN text.

#include <array>
#include <string>

namespace zodi {

struct FenSquares {
    std::array<char, 64> Squares{}; // A1 = 0 ... H8 = 63: the FEN letter (upper case White), or 0
    bool WhiteToMove = true;
    std::string Castling = "-";
    int EnPassant = -1; // the square a double step passed over, or -1
    bool Fits = true;   // false unless the placement is eight ranks of eight squares of known pieces

    [[nodiscard]] int Units() const;
};

// Missing fields keep their defaults: White to move, no castling, no en passant square.
[[nodiscard]] FenSquares ReadFenSquares(const std::string& fen);

// The FEN text, with the move counters "0 1".
[[nodiscard]] std::string WriteFen(const FenSquares& position);

} // namespace zodi
