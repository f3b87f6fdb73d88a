/*
 * Turns the outcome of a database build into text: a one-line summary with stage times, per-pack
 * counts, figures over the shipped problems and the reasons others were left out. The Print
 * functions only append to the stream they are given, so the caller collects them into one string,
 * which WriteReport sends to standard output or a file. WriteTerms stands apart and writes its
 * table straight from the solved source problems, before any selection. Both file writers throw
 * BuildError when the output cannot be written, which ends the build.
 */
#include "tools/BuildReport.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "board/Twins.h"
#include "tools/ProblemRating.h"

namespace zodi::tool::build {

namespace fs = std::filesystem;

// The marks in Stages are seconds since the start of the build, so each stage is the difference of
// two neighbours and Validated is the total. Writing the terms table, when asked for, falls
// between Solved and Selected and so counts as select time.
std::string SummaryLine(std::size_t sources, std::size_t added, std::size_t kept, int threads, const Stages& at,
                        int version) {
    // Rounds to one decimal: 12.36 gives 124.1, cut to 124, then 12.4.
    const auto tenths = [](double s) { return static_cast<int>(s * 10 + 0.5) / 10.0; };
    std::ostringstream out;
    out << "db build: " << sources << " source problems, " << kept << " in the database, problem set version "
        << version << " (" << tenths(at.Validated) << " s on " << threads << " threads: read " << tenths(at.Read)
        << ", solve " << tenths(at.Solved - at.Read) << ", select " << tenths(at.Selected - at.Solved) << ", write "
        << tenths(at.Written - at.Selected) << ", validate " << tenths(at.Validated - at.Written) << ")";
    if (kept != added)
        out << "; the clean-up removed " << added - kept;
    return out.str();
}

void PrintPacks(std::ostream& out, const Selection& selection, const PackSizes& sizes) {
    // Rounds to the nearest whole percent in integers: 2 of 3 is (200 + 1) / 3 = 67. An empty pack
    // gives 0 instead of dividing by zero.
    const auto percent = [](int part, int whole) { return whole ? (100 * part + whole / 2) / whole : 0; };
    for (int pack = 1; pack <= kPacks; ++pack) {
        int composed = 0, game = 0, generated = 0, variation = 0, zugzwang = 0, checking = 0;
        int lowest = 0, highest = 0;
        for (const SourceProblem* problem : selection.Packs[pack]) {
            (problem->Type == Kind::Composed ? composed : problem->Type == Kind::Game ? game : generated)++;
            variation += problem->RealVariation;
            zugzwang += problem->Facts.Zugzwang;
            checking += problem->Facts.KeyKind == 0;
            if (problem->Type == Kind::Game) {
                // Zero means no game seen yet, so the first rating is taken as it is; a plain
                // minimum would stay at 0.
                lowest = lowest ? std::min(lowest, problem->Origin.Rating) : problem->Origin.Rating;
                highest = std::max(highest, problem->Origin.Rating);
            }
        }
        out << "  " << kPackDefinitions[pack - 1].Title << ": " << sizes[pack] << " problems (" << composed
            << " composed, " << game << " from games";
        if (game)
            out << " rated " << lowest << "-" << highest;
        // The shares are taken of the stored pack size, while the counts come from the selection
        // made before the clean-up.
        out << ", " << generated << " generated); real variation " << percent(variation, sizes[pack]) << " %, zugzwang "
            << percent(zugzwang, sizes[pack]) << " %, checking key " << percent(checking, sizes[pack]) << " %\n";
    }
}

void PrintSelectionFigures(std::ostream& out, const Selection& selection) {
    std::vector<const SourceProblem*> shipped;
    for (int pack = 1; pack <= kPacks; ++pack)
        shipped.insert(shipped.end(), selection.Packs[pack].begin(), selection.Packs[pack].end());
    // Copies are looked for in source order, not pack order, so the pack a problem landed in does
    // not decide which one of a pair counts as the repeat.
    std::vector<const SourceProblem*> bySource = shipped;
    std::sort(bySource.begin(), bySource.end(), [](auto* a, auto* b) { return a->Order < b->Order; });
    CopyFilter copies;
    std::set<const SourceProblem*> repeats;
    for (const SourceProblem* problem : bySource)
        if (copies.Admit(problem->Fen) != Copy::None)
            repeats.insert(problem);
    std::vector<ProblemFacts> facts;
    for (int pack = 1; pack <= kPacks; ++pack)
        for (const SourceProblem* problem : selection.Packs[pack]) {
            // Pack and NearCopy are set on the copied facts; the selection stays unchanged.
            facts.push_back(problem->Facts);
            facts.back().Pack = pack;
            facts.back().NearCopy = repeats.count(problem) > 0;
        }
    PrintFigures(out, facts, kPacks);
}

void PrintLeftOut(std::ostream& out, const Selection& selection) {
    // Comparing addresses tells which of the two groups is being printed, and an empty group gets
    // no heading.
    for (const auto* group : {&selection.Rejections, &selection.Unused}) {
        if (!group->empty())
            out << (group == &selection.Rejections ? "  left out:\n" : "  not needed:\n");
        for (const auto& [reason, count] : *group)
            out << "    " << count << " " << reason << '\n';
    }
    for (const std::string& illegal : selection.Illegal)
        out << "  " << illegal << '\n';
}

void WriteReport(const fs::path& file, const std::string& summary, const std::string& details) {
    if (file.empty()) {
        std::cout << summary << '\n' << details;
        return;
    }
    // A bare file name has an empty parent path, for which there is no directory to create.
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << summary << '\n' << details;
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers both.
    if (!out.flush())
        throw BuildError("cannot write the report " + file.string());
    std::cout << summary << "; report: " << file.string() << '\n';
}

void WriteTerms(const fs::path& file, const std::vector<SourceProblem>& problems) {
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    WriteTermsHeader(out);
    // Only problems that passed solving have their Facts filled in, so rejected ones must be
    // skipped.
    for (const SourceProblem& problem : problems)
        if (problem.Rejection.empty())
            WriteTermsLine(out, problem.Facts, problem.Origin.Rating);
    if (!out.flush())
        throw BuildError("cannot write the terms table " + file.string());
}

} // namespace zodi::tool::build
