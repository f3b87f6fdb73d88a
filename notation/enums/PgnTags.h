#pragma once
#include <cstdint>

namespace zodi {

// The PGN header tags the parser recognises, in value order.
enum class PgnTags : std::int32_t {
    Event = 0,
    Site = 1,
    Date = 2,
    Round = 3,
    White = 4,
    Black = 5,
    Result = 6,
    FEN = 7
};

} // namespace zodi
