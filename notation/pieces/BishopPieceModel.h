#pragma once

#include <initializer_list>

#include "board/TileList.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class BoardVM;

class BishopPieceModel : public PgnChessPieceModel {
public:
    explicit BishopPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Bishop, isBlack) {}

    static TileList GetTilesPieceCanMove(BoardVM& board, PgnCoordinate source, bool isBlack);
};

} // namespace zodi
