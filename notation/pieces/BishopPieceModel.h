#pragma once

#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

// A piece is a value of PgnChessPieceModel; this names its kind. The movement rule is the board's
// (board/MovementRules.h).
class BishopPieceModel : public PgnChessPieceModel {
public:
    explicit BishopPieceModel(bool isBlack) : PgnChessPieceModel(PgnChessPiece::Bishop, isBlack) {}
};

} // namespace zodi
