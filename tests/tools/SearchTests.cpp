// The quick screen agrees with the main solver, and the search finds each family of positions once.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "board/FenSquares.h"
#include "board/ProblemRules.h"
#include "board/Twins.h"
#include "tools/QuickMate.h"
#include "tools/Search.h"

namespace zodi::tool {
namespace {

namespace fs = std::filesystem;

QuickVerdict Screened(const std::string& fen) { return QuickScreen(ReadFenSquares(fen).Squares); }

// Each verdict, and the moves the screen finds by other means than a plain check: an uncovered check
// by the king, a promotion, a mate after a double step taken en passant.
TEST(QuickScreenTests, NamesWhatStandsInTheWay) {
    struct Case {
        const char* Fen;
        QuickVerdict Verdict;
    };
    for (const Case& c : {
             Case{"7k/8/8/8/8/8/8/K6R w - - 0 1", QuickVerdict::BlackInCheck},
             Case{"7k/8/6K1/8/8/8/8/R7 w - - 0 1", QuickVerdict::MateInOne},
             Case{"k7/8/8/K3B3/8/8/8/R7 w - - 0 1", QuickVerdict::MateInOne}, // Kb6# uncovers the rook
             Case{"k7/2P5/1K6/8/8/8/8/8 w - - 0 1", QuickVerdict::MateInOne}, // c8=Q#
             Case{"8/8/8/3k4/8/8/8/K6R w - - 0 1", QuickVerdict::NoMate},
             Case{"7k/8/5K2/8/8/8/8/Q7 w - - 0 1", QuickVerdict::Cooked},
             Case{"8/5K1k/8/6r1/8/8/5R2/8 w - - 0 1", QuickVerdict::LoudKey}, // 1. Rh2+
         }) {
        SCOPED_TRACE(c.Fen);
        EXPECT_EQ(Screened(c.Fen), c.Verdict);
        // The main solver says the same.
        const ProblemVerdict verdict = ExamineProblem(c.Fen);
        switch (c.Verdict) {
        case QuickVerdict::MateInOne: EXPECT_EQ(verdict.Fault, "has a mate in one"); break;
        case QuickVerdict::NoMate: EXPECT_EQ(verdict.Fault, "is not a mate in two"); break;
        case QuickVerdict::Cooked: EXPECT_EQ(verdict.Fault, "has more than one key"); break;
        case QuickVerdict::LoudKey: EXPECT_NE(GeneratedFault(verdict.Terms), ""); break;
        default: break;
        }
    }
}

// The screen must never turn away a problem: every generated problem of pack 1 passes it.
TEST(QuickScreenTests, PassesEveryGeneratedProblemOfFewUnits) {
    int problems = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ZODI_SOURCE_DIR) / "data")) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("generated-4-5"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        std::getline(in, line); // the command
        std::getline(in, line); // the header
        while (std::getline(in, line)) {
            const std::string fen = line.substr(0, line.find('\t'));
            EXPECT_EQ(Screened(fen), QuickVerdict::Problem) << name << ": " << fen;
            ++problems;
        }
    }
    EXPECT_GT(problems, 100);
}

// The position's least image under the board's symmetries (without pawns eight, with them the mirror).
std::array<char, 64> Least(const std::array<char, 64>& squares, bool pawns) {
    std::array<char, 64> least = squares;
    for (int t = 1; t < (pawns ? 2 : 8); ++t) {
        std::array<char, 64> image{};
        for (int s = 0; s < 64; ++s) {
            int r = s / 8, c = s % 8;
            if (t & 1)
                c = 7 - c;
            if (t & 2)
                r = 7 - r;
            if (t & 4)
                std::swap(r, c);
            image[r * 8 + c] = squares[s];
        }
        least = std::min(least, image);
    }
    return least;
}

// Three units: the positions the search counts are the families of symmetric positions, one each, of
// king and queen, rook, bishop, knight or pawn against the king (kings apart, pawn off the edge ranks).
TEST(SearchTests, CountsEachFamilyOfSymmetricPositionsOnce) {
    std::uint64_t families = 0;
    for (const char kind : {'P', 'N', 'B', 'R', 'Q'}) {
        std::set<std::array<char, 64>> seen;
        for (int bk = 0; bk < 64; ++bk)
            for (int wk = 0; wk < 64; ++wk)
                for (int unit = 0; unit < 64; ++unit) {
                    if (std::max(std::abs(bk / 8 - wk / 8), std::abs(bk % 8 - wk % 8)) < 2 || unit == bk ||
                        unit == wk || (kind == 'P' && (unit / 8 == 0 || unit / 8 == 7)))
                        continue;
                    std::array<char, 64> squares{};
                    squares[bk] = 'k';
                    squares[wk] = 'K';
                    squares[unit] = kind;
                    seen.insert(Least(squares, kind == 'P'));
                }
        families += seen.size();
    }
    SearchSettings settings;
    settings.MinPieces = settings.MaxPieces = 3;
    settings.Threads = 2;
    EXPECT_EQ(Search(settings).Counts.Positions, families);
}

// Queen and knight against the king, within three files and ranks of it: the same problems on one
// thread and on four, each sound with real play, and none a copy of another.
TEST(SearchTests, FindsDistinctSoundProblemsWhateverTheThreads) {
    SearchSettings settings;
    settings.MinPieces = settings.MaxPieces = 4;
    settings.Radius = 3;
    settings.Material = "QN";
    settings.Threads = 1;
    const SearchResult one = Search(settings);
    settings.Threads = 4;
    const SearchResult four = Search(settings);
    ASSERT_FALSE(one.Problems.empty());
    ASSERT_EQ(one.Problems.size(), four.Problems.size());
    EXPECT_EQ(one.Counts.Distinct, one.Problems.size());
    CopyFilter copies;
    for (std::size_t i = 0; i < one.Problems.size(); ++i) {
        const GeneratedProblem& problem = one.Problems[i];
        SCOPED_TRACE(problem.Fen);
        EXPECT_EQ(problem.Fen, four.Problems[i].Fen);
        EXPECT_EQ(problem.Candidate, four.Problems[i].Candidate);
        EXPECT_EQ(problem.Pieces, 4);
        const ProblemVerdict verdict = ExamineProblem(problem.Fen);
        EXPECT_EQ(verdict.Fault, "");
        EXPECT_EQ(GeneratedFault(verdict.Terms), "");
        EXPECT_EQ(copies.Admit(problem.Fen), Copy::None);
    }
    const SearchCounts& c = one.Counts;
    EXPECT_GE(c.Positions, c.Legal);
    EXPECT_GE(c.Legal, c.NoMateInOne);
    EXPECT_GE(c.NoMateInOne, c.MateInTwo);
    EXPECT_GE(c.MateInTwo, c.OneKey);
    EXPECT_GE(c.OneKey, c.QuietKey);
    EXPECT_GE(c.QuietKey, c.Economical);
    EXPECT_GE(c.Economical, c.Play);
    EXPECT_GE(c.Play, c.Confirmed);
    EXPECT_GE(c.Confirmed, c.Distinct);
}

// A search stopped midway gives what a search of the jobs it finished in a row gives.
TEST(SearchTests, AStoppedSearchIsASearchOfFewerJobs) {
    SearchSettings settings;
    settings.MinPieces = 4;
    settings.MaxPieces = 5;
    settings.Radius = 2;
    settings.Material = "QN";
    settings.Threads = 3;
    std::atomic<bool> stop{false};
    const SearchResult stopped = Search(
        settings, [&](const SearchProgress& progress) { stop = stop || progress.JobsDone >= 6; }, &stop);
    ASSERT_GE(stopped.Jobs, 6);
    ASSERT_LT(stopped.Jobs, SearchJobs(settings));
    settings.Jobs = stopped.Jobs;
    const SearchResult fewer = Search(settings);
    EXPECT_EQ(fewer.Jobs, stopped.Jobs);
    EXPECT_EQ(fewer.Counts.Positions, stopped.Counts.Positions);
    EXPECT_EQ(fewer.Counts.Distinct, stopped.Counts.Distinct);
    ASSERT_EQ(fewer.Problems.size(), stopped.Problems.size());
    for (std::size_t i = 0; i < fewer.Problems.size(); ++i)
        EXPECT_EQ(fewer.Problems[i].Fen, stopped.Problems[i].Fen);
}

} // namespace
} // namespace zodi::tool
