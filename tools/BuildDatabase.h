#pragma once
// zodi-tool db build: makes the shipped puzzle database from the text sources in data/.

#include <filesystem>

namespace zodi::tool {

struct BuildOptions {
    std::filesystem::path Output;
    std::filesystem::path Data;
    int Threads = 1;
    // Where the full report goes; empty: standard output. Given, standard output has its summary line.
    std::filesystem::path Report;
    // Given, the rating terms of every sound source problem go to this file (tools/ProblemRating.h).
    std::filesystem::path Terms;
};

// Returns the process exit status: 1, with the reason on standard error, when the build fails.
int BuildDatabase(const BuildOptions& options);

} // namespace zodi::tool
