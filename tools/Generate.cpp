#include "tools/Generate.h"

#include <chrono>
#include <iostream>

namespace zodi::tool {

int Generate(const GeneratorSettings& settings) {
    const auto start = std::chrono::steady_clock::now();
    Generator generator(settings);
    const std::vector<GeneratedProblem> problems = generator.Run([&](const GeneratorProgress& progress) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
        std::cerr << "generate: " << seconds << " s, " << progress.Candidates << " candidates, " << progress.Screened
                  << " screened, " << progress.Confirmed << " confirmed, " << progress.Accepted << "/" << settings.Count
                  << " found\n";
    });

    std::cout << "# zodi-tool generate --pieces " << settings.MinPieces << '-' << settings.MaxPieces << " --count "
              << settings.Count << " --seed " << settings.Seed << '\n';
    std::cout << "fen\tpieces\tcandidate\n";
    for (const GeneratedProblem& problem : problems)
        std::cout << problem.Fen << '\t' << problem.Pieces << '\t' << problem.Candidate << '\n';
    return 0;
}

} // namespace zodi::tool
