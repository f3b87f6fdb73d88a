#include "tools/BuildDatabase.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>

#include <SQLiteCpp/SQLiteCpp.h>

#include "board/ProblemRules.h"
#include "board/ProblemTerms.h"
#include "core/PackDefinitions.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "notation/PgnModel.h"
#include "tools/BuildReport.h"
#include "tools/BuildSelection.h"
#include "tools/BuildSources.h"
#include "tools/BuildValidation.h"
#include "tools/Parallel.h"
#include "tools/ProblemFigures.h"

namespace zodi::tool {

namespace build {

namespace {

namespace fs = std::filesystem;

// The problem set's version, stored as the file's user_version: raise it whenever the problems
// change, so that the application knows a working copy from an older set (7 is left out: the tests
// stand for a new set with it).
constexpr int kProblemSetVersion = 8;

// Solves one position under the board's rules; fills the rejection or the solution and its measures.
void Solve(SourceProblem& problem) {
    if (!problem.Rejection.empty())
        return;
    const ProblemVerdict verdict = ExamineProblem(problem.Fen, true);
    if (!verdict.Fault.empty()) {
        problem.Rejection = verdict.Fault;
        problem.Illegal = verdict.Illegal;
        return;
    }
    problem.Solution = verdict.Solution;
    if (const std::string fault = Playback(problem.Fen, problem.Solution); !fault.empty()) {
        problem.Rejection = "does not play back: " + fault;
        return;
    }
    const ProblemTerms& terms = verdict.Terms;
    problem.Facts = FactsOf(terms, problem.Fen, terms.Solution.Defence->Command, static_cast<Origin>(problem.Type),
                            problem.Origin.Rating);
    problem.RealVariation = terms.RealVariations > 0;
    problem.PlayFault = GeneratedFault(terms);
}

void RemoveFile(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(fs::path(path.string() + "-journal"), ignored);
}

// Adds the selected problems pack by pack; returns how many.
std::size_t WritePacks(const Selection& selection) {
    std::size_t added = 0;
    for (int pack = 1; pack <= kPacks; ++pack) {
        std::vector<PgnModel> models;
        std::vector<ProblemOrigin> origins;
        for (const SourceProblem* problem : selection.Packs[pack]) {
            PgnModel model;
            model.FEN.emplace(problem->Fen);
            model.Movetext = problem->Solution;
            model.PiecesCount = problem->Pieces;
            models.push_back(std::move(model));
            origins.push_back(problem->Origin);
            origins.back().Rating = problem->Facts.Rating; // a game's own, else the model's
        }
        added += models.size();
        DatabaseService::AddProblem(kPackDefinitions[pack - 1].Title, models, &origins);
    }
    return added;
}

// The problem counts of the packs as stored, each pack under its own title.
PackSizes ReadPackSizes() {
    PackSizes sizes{};
    for (int pack = 1; pack <= kPacks; ++pack) {
        const GroupRecord group = DatabaseService::GetGroup(pack);
        if (group.Name != kPackDefinitions[pack - 1].Title)
            throw BuildError("pack " + std::to_string(pack) + " is named '" + group.Name + "'");
        sizes[pack] = group.ProblemsCount;
    }
    return sizes;
}

// Solves every problem on the threads given; a solver's error names the problem's line.
void SolveAll(std::vector<SourceProblem>& problems, int threads) {
    Parallel(problems.size(), threads, [&](std::size_t i) {
        try {
            Solve(problems[i]);
        } catch (const std::exception& e) {
            throw BuildError(problems[i].Where + ": " + e.what());
        }
    });
}

// The problems shipped, by position.
std::map<std::string, const SourceProblem*> ByPosition(const Selection& selection) {
    std::map<std::string, const SourceProblem*> byPosition;
    for (int pack = 1; pack <= kPacks; ++pack)
        for (const SourceProblem* problem : selection.Packs[pack])
            byPosition.emplace(problem->Fen, problem);
    return byPosition;
}

// What the file holds once written and cleaned up.
struct Stored {
    std::size_t Added = 0; // before the clean-up
    PackSizes Sizes{};
    std::size_t Kept = 0;
};

// Writes the packs into a new database at that path, cleans it up and fixes its counts.
Stored WriteDatabase(const fs::path& file, const Selection& selection) {
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(file.string()));
    DatabaseService::CreateIfNotExists();
    Stored stored;
    stored.Added = WritePacks(selection);
    DatabaseService::CleanUp();
    DatabaseService::FixCountsAndIndexes();
    stored.Sizes = ReadPackSizes();
    stored.Kept = static_cast<std::size_t>(std::accumulate(stored.Sizes.begin(), stored.Sizes.end(), 0));
    return stored;
}

void StampVersion(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA user_version = " + std::to_string(kProblemSetVersion));
}

void Report(const BuildOptions& options, std::size_t sources, const Selection& selection, const Stored& stored,
            const Stages& at) {
    std::ostringstream details;
    PrintPacks(details, selection, stored.Sizes);
    PrintSelectionFigures(details, selection);
    PrintLeftOut(details, selection);
    WriteReport(options.Report,
                SummaryLine(sources, stored.Added, stored.Kept, options.Threads, at, kProblemSetVersion),
                details.str());
}

// The steps in order: read the sources, solve each problem, select the packs, write them to a
// temporary file, validate it, report, and put the file in its place.
void Build(const BuildOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&]() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };

    std::vector<SourceProblem> problems = ReadSources(options.Data);
    Stages at{};
    at.Read = seconds();
    SolveAll(problems, options.Threads);
    at.Solved = seconds();
    if (!options.Terms.empty())
        WriteTerms(options.Terms, problems);
    const Selection selection = Select(problems);
    const std::map<std::string, const SourceProblem*> byPosition = ByPosition(selection);
    at.Selected = seconds();

    fs::path output = fs::absolute(options.Output);
    if (output.has_parent_path())
        fs::create_directories(output.parent_path());
    const fs::path temporary = output.string() + ".tmp";
    RemoveFile(temporary);
    try {
        const Stored stored = WriteDatabase(temporary, selection);
        at.Written = seconds();
        ValidateAll(byPosition, options.Threads);
        StampVersion(temporary);
        at.Validated = seconds();
        Report(options, problems.size(), selection, stored, at);
        CheckPackMinimums(stored.Sizes);
        fs::rename(temporary, output);
        if (options.Report.empty())
            std::cout << "db build: wrote " << output.string() << '\n';
    } catch (...) {
        RemoveFile(temporary);
        throw;
    }
}

} // namespace

} // namespace build

int BuildDatabase(const BuildOptions& options) {
    try {
        build::Build(options);
    } catch (const build::BuildError& e) {
        std::cerr << "zodi-tool db build: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "zodi-tool db build: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace zodi::tool
