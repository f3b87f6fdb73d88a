#pragma once

#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

// A piece is a value of PgnChessPieceModel; this names its kind. The movement rule is the board's
// (board/MovementRules.h).
class KingPieceModel : public PgnChessPieceModel {
public:
    explicit KingPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::King, isBlack) {}
};

} // namespace zodi
