/*
 * Runs the two problem finders, Generator and Search, as commands. Both functions follow the same
 * path: they take over SIGINT and SIGTERM, start the finder with a progress callback and the
 * shared interrupted flag, give the signals back and then print the problems. Standard output gets
 * only a "#" line with the settings, the column names and the TSV rows; progress and counts go to
 * standard error.
 */
#include "tools/Generate.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <iostream>

namespace zodi::tool {

namespace {

// Set by an interrupt: the run stops and writes the problems found so far.
std::atomic<bool> interrupted{false};

// Does nothing but set an atomic, as little else is allowed in a signal handler. Nothing here
// clears the flag again, so a further run in the same process would find it still set.
extern "C" void Interrupt(int) { interrupted = true; }

} // namespace

int Generate(const GeneratorSettings& settings) {
    const auto start = std::chrono::steady_clock::now();
    Generator generator(settings);
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    const std::vector<GeneratedProblem> problems = generator.Run(
        [&](const GeneratorProgress& progress) {
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
            std::cerr << "generate: " << seconds << " s, " << progress.Candidates << " candidates, "
                      << progress.Screened << " screened, " << progress.Confirmed << " confirmed, " << progress.Accepted
                      << "/" << settings.Count << " found\n";
        },
        &interrupted);
    // With the default action back, a second Ctrl-C ends the process even while the rows are being
    // written.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // An interrupted run found what a run with this count finds.
    std::cout << "# zodi-tool generate --pieces " << settings.MinPieces << '-' << settings.MaxPieces << " --count "
              << problems.size() << " --seed " << settings.Seed << '\n';
    // The candidate column is the index the position was drawn from; with the seed and piece range
    // above, it is enough to draw the same position again.
    std::cout << "fen\tpieces\tcandidate\n";
    for (const GeneratedProblem& problem : problems)
        std::cout << problem.Fen << '\t' << problem.Pieces << '\t' << problem.Candidate << '\n';
    return 0;
}

int SearchProblems(const SearchSettings& settings) {
    const auto start = std::chrono::steady_clock::now();
    // Processor time of the process, summed over its threads on POSIX systems, so it can exceed
    // the elapsed seconds.
    const std::clock_t cpuStart = std::clock();
    const auto seconds = [&]() {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    };
    const auto counts = [](const SearchCounts& c) {
        return std::to_string(c.Positions) + " positions, " + std::to_string(c.Legal) + " with Black not in check, " +
               std::to_string(c.NoMateInOne) + " without a mate in one, " + std::to_string(c.MateInTwo) +
               " mates in two, " + std::to_string(c.OneKey) + " with one key, " + std::to_string(c.QuietKey) +
               " of them quiet, " + std::to_string(c.Economical) + " with every unit needed, " +
               std::to_string(c.Play) + " with play, " + std::to_string(c.Confirmed) + " confirmed";
    };
    auto last = start;
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    const SearchResult result = Search(settings, [&](const SearchProgress& progress) {
        const auto now = std::chrono::steady_clock::now();
        // At most one line in 30 seconds, except that the last job is not held back: 12 s after
        // the previous line, job 4/9 is skipped but job 9/9 is printed.
        if (now - last < std::chrono::seconds(30) && progress.JobsDone < progress.Jobs)
            return;
        last = now;
        std::cerr << "search: " << seconds() << " s, job " << progress.JobsDone << "/" << progress.Jobs << ", "
                  << counts(progress.Counts) << '\n';
    }, &interrupted);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::cerr << "search: " << counts(result.Counts) << ", " << result.Counts.Distinct << " distinct; " << seconds()
              << " s, " << static_cast<long>((std::clock() - cpuStart) / CLOCKS_PER_SEC) << " s of CPU time\n";
    std::cout << "# zodi-tool search --pieces " << settings.MinPieces << '-' << settings.MaxPieces << " --radius "
              << settings.Radius;
    if (!settings.Material.empty())
        std::cout << " --material " << settings.Material;
    // A result covering fewer jobs than SearchJobs gives says so here, so that its header does not
    // pass for the whole search.
    if (result.Jobs < SearchJobs(settings))
        std::cout << " --jobs " << result.Jobs;
    std::cout << '\n' << "fen\tpieces\tcandidate\n";
    for (const GeneratedProblem& problem : result.Problems)
        std::cout << problem.Fen << '\t' << problem.Pieces << '\t' << problem.Candidate << '\n';
    return 0;
}

} // namespace zodi::tool
