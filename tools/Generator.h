#pragma once
// Finds new mate-in-2 problems: positions with White to move that are sound and have the play a
// generated problem needs (board/ProblemRules.h).
//
// Candidate k of a run is drawn from a random stream seeded by (seed, k) alone, so the problems
// found are the first `Count` accepted candidates in candidate order, whatever the thread count.
// A candidate that repeats an earlier one's family of copies (board/Twins.h) or its solution text
// is dropped.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/FenSquares.h"

namespace zodi::tool {

struct GeneratorSettings {
    int MinPieces = 4;
    int MaxPieces = 5;
    int Count = 1;
    std::uint64_t Seed = 1;
    int Threads = 1;
};

struct GeneratedProblem {
    std::string Fen;
    int Pieces = 0;
    std::uint64_t Candidate = 0; // index of the candidate that gave the position
    std::string Solution;        // "1. KEY DEFENCE 2. MATE# 1-0"
};

struct GeneratorProgress {
    std::uint64_t Candidates = 0; // candidates examined, in finished blocks
    std::uint64_t Screened = 0;   // passed the screening search
    std::uint64_t Confirmed = 0;  // of those, also passed the rules on the main board
    std::uint64_t Accepted = 0;   // confirmed on the main board and unique so far
};

class Generator {
public:
    explicit Generator(GeneratorSettings settings);

    // Runs until Count problems are found, or until `stop` is set: then the problems found so far
    // are the first ones a run with that count finds. Progress is reported now and then from the
    // calling thread.
    std::vector<GeneratedProblem> Run(const std::function<void(const GeneratorProgress&)>& progress = {},
                                      const std::atomic<bool>* stop = nullptr);

    // The position drawn for candidate `index` if it passes every test, else nothing. `screened`
    // tells whether it passed the screening search (before the full rules are checked).
    [[nodiscard]] std::optional<GeneratedProblem> TryCandidate(std::uint64_t index, bool* screened = nullptr) const;

    // The same tests for a position of White to move and no castling, found as candidate `index`.
    [[nodiscard]] static std::optional<GeneratedProblem> Examine(const FenSquares& placement, std::uint64_t index,
                                                                 bool* screened = nullptr);

    // The rules of board/ProblemRules.h checked on the main board; empty when met, else the reason.
    // When met, `solution` receives the solution movetext.
    static std::string CheckRules(const std::string& fen, std::string* solution = nullptr);

private:
    GeneratorSettings _settings;
};

} // namespace zodi::tool
