#pragma once

#include <initializer_list>

#include "board/TileList.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class BoardVM;

class QueenPieceModel : public PgnChessPieceModel {
public:
    explicit QueenPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Queen, isBlack) {}

    static TileList GetTilesPieceCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
};

} // namespace zodi
