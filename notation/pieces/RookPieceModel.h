#pragma once

#include <initializer_list>

#include "board/TileList.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class BoardVM;

class RookPieceModel : public PgnChessPieceModel {
public:
    explicit RookPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Rook, isBlack) {}

    static TileList GetTilesPieceCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
};

} // namespace zodi
