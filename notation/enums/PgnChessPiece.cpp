#include "notation/enums/PgnChessPiece.h"

namespace zodi {

const char* EnumName(PgnChessPiece piece) {
    switch (piece) {
    case PgnChessPiece::King: return "King";
    case PgnChessPiece::Queen: return "Queen";
    case PgnChessPiece::Rook: return "Rook";
    case PgnChessPiece::Bishop: return "Bishop";
    case PgnChessPiece::Knight: return "Knight";
    case PgnChessPiece::Pawn: return "Pawn";
    }
    return "";
}

} // namespace zodi
