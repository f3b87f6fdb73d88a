#pragma once
// db build, validation: the solutions play back on the board, the file holds what was solved, and
// every pack is large enough.

#include <map>
#include <string>

#include "tools/BuildSelection.h"

namespace zodi::tool::build {

// Plays the stored solution the way the puzzle screen does and compares every move's notation.
// Empty when it plays back exactly.
std::string Playback(const std::string& fenText, const std::string& movetext);

// Validates every problem of the database in the making against the problems solved (by position);
// throws BuildError naming the first failures.
void ValidateAll(const std::map<std::string, const SourceProblem*>& solved, int threads);

// Throws BuildError when a pack holds fewer problems than it needs.
void CheckPackMinimums(const PackSizes& sizes);

} // namespace zodi::tool::build
