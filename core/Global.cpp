#include "core/Global.h"

#include "core/Errors.h"

namespace zodi {

std::string Global::ToString(PgnChessPiece piece) {
    switch (piece) {
    case PgnChessPiece::King: return "\u265A";
    case PgnChessPiece::Queen: return "\u265B";
    case PgnChessPiece::Rook: return "\u2656";
    case PgnChessPiece::Bishop: return "\u265D";
    case PgnChessPiece::Knight: return "\u265E";
    case PgnChessPiece::Pawn: return "\u265F";
    }
    throw ArgumentOutOfRangeException("piece");
}

} // namespace zodi
