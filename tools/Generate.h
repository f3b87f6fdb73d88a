#pragma once
// zodi-tool generate and search: find new mate-in-2 problems.

#include "tools/Generator.h"
#include "tools/Search.h"

namespace zodi::tool {

// Writes the problems found as TSV to standard output, the progress to standard error.
int Generate(const GeneratorSettings& settings);

// zodi-tool search: the same for every position of the search, with the count of each test passed
// and the time taken on standard error.
int SearchProblems(const SearchSettings& settings);

} // namespace zodi::tool
