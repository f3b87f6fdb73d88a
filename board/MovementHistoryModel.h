#pragma once
// One played move: snapshots of the squares it changed, taken before the change, and its notation.

#include <optional>
#include <string>
#include <vector>

#include "board/TileVM.h"
#include "notation/PgnCoordinate.h"

namespace zodi {

class MovementHistoryModel {
public:
    explicit MovementHistoryModel(bool isBlack) : IsBlack(isBlack) {}

    // Undo writes these back in order, so a later snapshot of the same square wins.
    std::vector<TileVM> Tiles;
    // The square a double-stepping pawn passed over.
    std::optional<PgnCoordinate> EnPassant;
    // Algebraic notation as played, with "+" or "#".
    std::string PgnCommand;
    bool WasCastling = false;
    bool IsBlack;
    // Squares the piece left and reached (for castling, the king's). Entries are shared between a
    // board and its scratch copies, so they name squares, not tiles of one board.
    std::optional<PgnCoordinate> SourceTile;
    std::optional<PgnCoordinate> DestinationTile;
};

} // namespace zodi
