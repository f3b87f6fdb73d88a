#pragma once

#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

// A piece is a value of PgnChessPieceModel; this names its kind. The movement rule is the board's
// (board/MovementRules.h).
class KnightPieceModel : public PgnChessPieceModel {
public:
    explicit KnightPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Knight, isBlack) {}
};

} // namespace zodi
