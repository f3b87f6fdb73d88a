#pragma once

#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

// A piece is a value of PgnChessPieceModel; this names its kind. The movement rule is the board's
// (board/MovementRules.h).
class QueenPieceModel : public PgnChessPieceModel {
public:
    explicit QueenPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Queen, isBlack) {}
};

} // namespace zodi
