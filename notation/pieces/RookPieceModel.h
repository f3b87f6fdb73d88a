#pragma once

#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

// A piece is a value of PgnChessPieceModel; this names its kind. The movement rule is the board's
// (board/MovementRules.h).
class RookPieceModel : public PgnChessPieceModel {
public:
    explicit RookPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Rook, isBlack) {}
};

} // namespace zodi
