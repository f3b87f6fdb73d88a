/*
 * The side a castling move goes to: O-O is Kingside, O-O-O Queenside.
 */
#pragma once
#include <cstdint>

namespace zodi {

enum class PgnCastling : std::int32_t { Kingside = 0, Queenside = 1 };

} // namespace zodi
