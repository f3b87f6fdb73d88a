/*
 * Turns a piece kind into text, either an English name or a chess symbol. The two differ for a
 * value outside the six kinds: the name falls back to an empty string, while the symbol lookup
 * throws.
 */
#include "notation/enums/PgnChessPiece.h"

#include "core/Errors.h"
#include "core/Global.h"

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
    // Reached only when an integer that is no kind was cast to the enum.
    return "";
}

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
