#pragma once
// zodi-tool generate: finds new mate-in-2 problems.

#include "tools/Generator.h"

namespace zodi::tool {

// Writes the problems found as TSV to standard output, the progress to standard error.
int Generate(const GeneratorSettings& settings);

} // namespace zodi::tool
