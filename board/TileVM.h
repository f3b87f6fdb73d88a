#pragma once
// One square of a board: its piece, its display flags and the callbacks to its view.

#include <cstdint>
#include <functional>

#include "notation/PgnCoordinate.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

// A colour as 8-bit alpha, red, green, blue channels.
struct Argb {
    std::uint8_t A = 0, R = 0, G = 0, B = 0;
    friend bool operator==(const Argb&, const Argb&) = default;
};

class TileVM {
public:
    explicit TileVM(PgnCoordinate coordinates)
        : Coordinates(coordinates), IsEven((coordinates.Row + coordinates.Col()) % 2 == 0) {}

    // Called by the square's view when the player taps it while CanBeSelected.
    std::function<void(TileVM&)> Tapped;
    // Installed by the square's view; redraws it.
    std::function<void()> UpdateRender;

    bool EnPassant = false;
    PgnCoordinate Coordinates;
    bool CanBeSelected = false;
    bool IsUnderAttack = false;
    bool CanMoveTo = false;
    bool IsHilighted = false;
    bool IsSelected = false;
    bool Marked = false;
    bool IsEven;
    OptionalPiece Piece;

    // Overlay colour of the square's state, by priority.
    [[nodiscard]] Argb StateColor() const;

    // Same square, flags (except Marked) and a copy of the piece; no callbacks.
    [[nodiscard]] TileVM Copy() const;

    // Resets the six selection and display flags.
    void ClearFlags() { CanBeSelected = IsUnderAttack = CanMoveTo = IsHilighted = IsSelected = Marked = false; }
};

} // namespace zodi
