#pragma once

#include <initializer_list>

#include "board/TileList.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class BoardVM;

class KingPieceModel : public PgnChessPieceModel {
public:
    explicit KingPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::King, isBlack) {}

    static TileList GetTilesPieceCanMove(BoardVM& board, PgnCoordinate source, bool isBlack, bool includeCastling);

private:
    static bool CheckCastlingRange(BoardVM& board, bool isBlack, int row, int rookCol,
                                   std::initializer_list<int> emptyCols, std::initializer_list<int> notTargetingCols);
};

} // namespace zodi
