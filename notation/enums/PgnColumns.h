#pragma once
#include <cstdint>

namespace zodi {

// Board columns; file a is 1.
enum class PgnColumns : std::int32_t { A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8 };

} // namespace zodi
