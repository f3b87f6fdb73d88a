#pragma once

#include <initializer_list>

#include "board/TileList.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class BoardVM;

class PawnPieceModel : public PgnChessPieceModel {
public:
    explicit PawnPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Pawn, isBlack) {}

    static TileList GetTilesPieceCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
};

} // namespace zodi
