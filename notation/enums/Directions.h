#pragma once
#include <cstdint>

namespace zodi {

// The eight rays from a square. Rows grow towards Bottom, columns towards Right.
enum class Directions : std::int32_t {
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
    LeftTop = 4,
    TopRight = 5,
    RightBottom = 6,
    BottomLeft = 7,
};

} // namespace zodi
