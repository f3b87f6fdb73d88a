#pragma once
#include <cstdint>
#include <string>

namespace zodi {

// Piece kinds; each value is the character code of the kind's capital letter.
enum class PgnChessPiece : std::int32_t {
    King = 75,   // K
    Queen = 81,  // Q
    Rook = 82,   // R
    Bishop = 66, // B
    Knight = 78, // N
    Pawn = 80,   // P
};

// The kind's name ("King", "Queen", ...); empty for a value that is no kind.
const char* EnumName(PgnChessPiece piece);

// True for the six kinds above.
constexpr bool IsPieceKind(std::int32_t value) {
    return value == 75 || value == 81 || value == 82 || value == 66 || value == 78 || value == 80;
}

constexpr char Letter(PgnChessPiece piece) { return static_cast<char>(piece); }

} // namespace zodi
