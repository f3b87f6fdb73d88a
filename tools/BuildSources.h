#pragma once
// db build, reading: the problems of the text sources in data/, one tab-separated file per source.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/ProblemOrigin.h"
#include "tools/ProblemFigures.h"

namespace zodi::tool::build {

// Composed problems first, so that a position found in several sources keeps its composer.
using Kind = Origin;

struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SourceProblem {
    Kind Type = Kind::Composed;
    std::string Where; // file:line
    std::string Fen;
    int Pieces = 0;
    ProblemOrigin Origin;
    std::size_t Order = 0; // position among all source lines

    // Filled by the solver.
    std::string Rejection; // empty when the problem is sound
    bool Illegal = false;  // the rejection: the position cannot arise in a game
    std::string Solution;
    ProblemFacts Facts;
    bool RealVariation = false;
    std::string PlayFault; // what a generated problem lacks (board/ProblemRules.h)
};

// A tab-separated file: comment lines (one may give the generator's --seed or the search's options),
// a header naming the columns, then one problem a line.
void ReadSource(const std::filesystem::path& path, std::vector<SourceProblem>& out);

// Every *.tsv file of the folder in name order, composed problems first; numbers them in that order.
std::vector<SourceProblem> ReadSources(const std::filesystem::path& data);

} // namespace zodi::tool::build
