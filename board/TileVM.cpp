/*
 * Picks the overlay colour for a square's state and duplicates squares.
 */
#include "board/TileVM.h"

namespace zodi {

Argb TileVM::StateColor() const {
    // The first set flag wins: a tile both attacked and selected gets the attack colour.
    if (IsUnderAttack)
        return {38, 204, 58, 58};
    if (EnPassant)
        return {38, 223, 218, 90};
    if (IsSelected)
        return {38, 128, 145, 14};
    if (CanMoveTo)
        return {38, 62, 170, 215};
    if (IsHilighted)
        return {76, 62, 170, 215};
    return {0, 0, 0, 0};
}

TileVM TileVM::Copy() const {
    // The constructor derives IsEven from the coordinates, so it is not assigned below.
    TileVM copy(Coordinates);
    copy.CanBeSelected = CanBeSelected;
    copy.CanMoveTo = CanMoveTo;
    copy.IsHilighted = IsHilighted;
    copy.IsSelected = IsSelected;
    copy.IsUnderAttack = IsUnderAttack;
    copy.EnPassant = EnPassant;
    if (Piece)
        copy.Piece = Piece->Copy();
    return copy;
}

} // namespace zodi
