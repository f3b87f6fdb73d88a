#include "tools/Generate.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "notation/PgnFenModel.h"
#include "tools/ChessCommands.h"
#include "tools/Generator.h"

namespace zodi::tool {

namespace {

int WholeNumber(const std::string& option, const std::string& text, int low, int high) {
    int value = 0;
    try {
        value = ParseInt(text);
    } catch (const std::exception&) {
        throw UsageError(option + " needs a whole number: " + Quote(text));
    }
    if (value < low || value > high)
        throw UsageError(option + " must be between " + std::to_string(low) + " and " + std::to_string(high) + ": " +
                         text);
    return value;
}

} // namespace

int Generate(const std::vector<std::string>& args) {
    GeneratorSettings settings;
    settings.Threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    bool havePieces = false, haveCount = false, haveSeed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size())
            throw UsageError("missing value after " + option);
        const std::string& value = args[++i];
        if (option == "--pieces") {
            const std::size_t dash = value.find('-');
            const std::string low = dash == std::string::npos ? value : value.substr(0, dash);
            const std::string high = dash == std::string::npos ? value : value.substr(dash + 1);
            settings.MinPieces = WholeNumber(option, low, 3, 32);
            settings.MaxPieces = WholeNumber(option, high, 3, 32);
            if (settings.MinPieces > settings.MaxPieces)
                throw UsageError("--pieces needs MIN-MAX with MIN <= MAX: " + value);
            havePieces = true;
        } else if (option == "--count") {
            settings.Count = WholeNumber(option, value, 1, 100000);
            haveCount = true;
        } else if (option == "--seed") {
            settings.Seed = static_cast<std::uint64_t>(WholeNumber(option, value, 0, 2147483647));
            haveSeed = true;
        } else if (option == "--threads") {
            settings.Threads = WholeNumber(option, value, 1, 256);
        } else {
            throw UsageError("unknown option " + option);
        }
    }
    if (!havePieces || !haveCount || !haveSeed)
        throw UsageError("generate needs --pieces MIN-MAX --count N --seed S [--threads T]");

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
