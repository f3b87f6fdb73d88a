#pragma once

#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

// A piece is a value of PgnChessPieceModel; this names its kind. The movement rule is the board's
// (board/MovementRules.h).
class PawnPieceModel : public PgnChessPieceModel {
public:
    explicit PawnPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Pawn, isBlack) {}
};

} // namespace zodi
