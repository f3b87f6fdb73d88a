/*
 * The two sides, plus None for neither; White is the zero value.
 */
#pragma once
#include <cstdint>

namespace zodi {

enum class PgnPlayer : std::int32_t { White = 0, Black = 1, None = 2 };

} // namespace zodi
