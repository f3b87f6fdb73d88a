#pragma once

#include <initializer_list>

#include "board/TileList.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class BoardVM;

class KnightPieceModel : public PgnChessPieceModel {
public:
    explicit KnightPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Knight, isBlack) {}

    static TileList GetTilesPieceCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
};

} // namespace zodi
