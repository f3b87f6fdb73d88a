#pragma once
// db build, the report: the summary line, each pack's figures, what was left out; the terms table.

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/BuildSelection.h"

namespace zodi::tool::build {

// When each stage of the build ended, in seconds from its start.
struct Stages {
    double Read, Solved, Selected, Written, Validated;
};

// The line that standard output always gets: the counts, the problem set's version, each stage's time.
std::string SummaryLine(std::size_t sources, std::size_t added, std::size_t kept, int threads, const Stages& at,
                        int version);

// One line per pack: where its problems come from, and how many have each quality.
void PrintPacks(std::ostream& out, const Selection& selection, const PackSizes& sizes);

// The figures of the problems shipped, in pack order; near-copies among them are counted afresh, in
// the order of the sources, as the selection met them.
void PrintSelectionFigures(std::ostream& out, const Selection& selection);

// The reasons for leaving problems out or unused, with their counts, then every illegal position.
void PrintLeftOut(std::ostream& out, const Selection& selection);

// The summary line and the details on standard output, or the whole report in its file and the summary
// line, naming the file, on standard output.
void WriteReport(const std::filesystem::path& file, const std::string& summary, const std::string& details);

// The rating terms of every sound source problem, for scripts/fit-rating.
void WriteTerms(const std::filesystem::path& file, const std::vector<SourceProblem>& problems);

} // namespace zodi::tool::build
