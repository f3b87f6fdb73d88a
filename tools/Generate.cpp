/*
 * Runs the generator with the given settings, reports its progress on standard error and writes
 * the problems as tab-separated lines to standard output. An interrupt only sets a flag; the
 * generator polls it and returns early, so the normal output code still runs.
 */
#include "tools/Generate.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>

namespace zodi::tool {

namespace {

// Set by an interrupt: the run stops and writes the problems found so far.
std::atomic<bool> interrupted{false};

// It does nothing but set the atomic flag, since little else is permitted inside a signal handler.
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
    // Nothing reads the flag from here on, so the default action returns and a further interrupt
    // ends the process even during the output.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // An interrupted run found what a run with this count finds.
    std::cout << "# zodi-tool generate --pieces " << settings.MinPieces << '-' << settings.MaxPieces << " --count "
              << problems.size() << " --seed " << settings.Seed << '\n';
    std::cout << "fen\tpieces\tcandidate\n";
    for (const GeneratedProblem& problem : problems)
        std::cout << problem.Fen << '\t' << problem.Pieces << '\t' << problem.Candidate << '\n';
    return 0;
}

} // namespace zodi::tool
