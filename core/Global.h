#pragma once
// Application-wide state. For now: the display symbols of the piece kinds.

#include <string>

#include "notation/enums/PgnChessPiece.h"

namespace zodi {

class Global {
public:
    // One-character symbol used in hint texts; the rook is the outline symbol.
    static std::string ToString(PgnChessPiece piece);
};

} // namespace zodi
