// The chess core over every problem of the shipped database: Black's defence after each legal
// first move of White (the slowest answer is what a player may wait for), the solver (median), and
// the full solution shown after a solve (median and slowest).
//
// A single timing can be stretched by the machine; each figure is the fastest of a few runs of the
// same call, and the defence sweep times its slowest positions again before naming the maximum.

#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "board/BookSolution.h"
#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "board/Position.h"
#include "bench/ShippedFens.h"

namespace zodi {
namespace {

const std::vector<std::string>& Fens() { return bench::ShippedFens(); }

// Milliseconds of the fastest of `runs` calls.
template <typename F> double FastestMs(int runs, F&& call) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

struct Timed {
    double Ms;
    std::size_t Problem;
    Movement First;
};

// The board after White's first move, Black to move.
void PlayFirst(BoardVM& board, const std::string& fen, const Movement& first) {
    LoadPosition(board, fen);
    MateAI::Play(board, first);
    board.SwitchActivePlayer();
}

void BM_ShippedDefenceMax(benchmark::State& state) {
    const std::vector<std::string>& fens = Fens();
    double maxMs = 0;
    long long positions = 0;
    for (auto _ : state) {
        std::vector<Timed> timed;
        BoardVM board(BoardVM::Detached{});
        for (std::size_t p = 0; p < fens.size(); ++p) {
            LoadPosition(board, fens[p]);
            for (const Movement& first : MateAI::GetAvailableMovements(board)) {
                BoardVM after(BoardVM::Detached{});
                PlayFirst(after, fens[p], first);
                const double ms = FastestMs(1, [&] { benchmark::DoNotOptimize(MateAI::GetDefenceMove(after)); });
                timed.push_back({ms, p, first});
            }
        }
        positions = static_cast<long long>(timed.size());
        // The slowest positions again, each the fastest of several runs.
        const std::size_t again = std::min<std::size_t>(timed.size(), 40);
        std::partial_sort(timed.begin(), timed.begin() + static_cast<std::ptrdiff_t>(again), timed.end(),
                          [](const Timed& a, const Timed& b) { return a.Ms > b.Ms; });
        maxMs = 0;
        for (std::size_t i = 0; i < again; ++i) {
            BoardVM after(BoardVM::Detached{});
            PlayFirst(after, fens[timed[i].Problem], timed[i].First);
            maxMs = std::max(maxMs, FastestMs(5, [&] { benchmark::DoNotOptimize(MateAI::GetDefenceMove(after)); }));
        }
    }
    state.counters["positions"] = static_cast<double>(positions);
    state.counters["max_ms"] = maxMs;
}
BENCHMARK(BM_ShippedDefenceMax)->Unit(benchmark::kSecond)->Iterations(1);

// The median and slowest time of call over every shipped problem, each the fastest of three runs.
template <typename F> void TimeEveryProblem(benchmark::State& state, F&& call) {
    const std::vector<std::string>& fens = Fens();
    double medianMs = 0, maxMs = 0;
    for (auto _ : state) {
        std::vector<double> times;
        BoardVM board(BoardVM::Detached{});
        for (const std::string& fen : fens) {
            LoadPosition(board, fen);
            times.push_back(FastestMs(3, [&] { call(board); }));
        }
        std::sort(times.begin(), times.end());
        medianMs = times[times.size() / 2];
        maxMs = times.back();
    }
    state.counters["problems"] = static_cast<double>(fens.size());
    state.counters["median_ms"] = medianMs;
    state.counters["max_ms"] = maxMs;
}

void BM_ShippedSolveMedian(benchmark::State& state) {
    TimeEveryProblem(state, [](BoardVM& board) { benchmark::DoNotOptimize(MateSolver::Solve(board)); });
}
BENCHMARK(BM_ShippedSolveMedian)->Unit(benchmark::kSecond)->Iterations(1);

// What the puzzle page computes once a problem is solved.
void BM_ShippedBookSolution(benchmark::State& state) {
    TimeEveryProblem(state, [](BoardVM& board) { benchmark::DoNotOptimize(WriteBookSolution(board)); });
}
BENCHMARK(BM_ShippedBookSolution)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace zodi
