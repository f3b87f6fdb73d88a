// Speed of the chess core: the defence chooser, the solver and move generation.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "board/MateAI.h"
#include "board/MateSolver.h"
#include "board/Position.h"

namespace zodi {
namespace {

PgnCoordinate Square(const char* name) { return PgnCoordinate(name[1] - '0', name[0] - 'a' + 1); }

// The position after White's first move: the key when from and to are empty, otherwise that move.
std::unique_ptr<BoardVM> AfterFirstMove(const std::string& fen, const char* from = nullptr, const char* to = nullptr) {
    auto board = std::make_unique<BoardVM>();
    LoadPosition(*board, fen);
    Movement move{Square(from ? from : "a1"), Square(to ? to : "a1"), std::nullopt};
    if (!from) {
        const MateSolution solution = MateSolver::Solve(*board, 1);
        if (solution.Keys.empty())
            throw std::runtime_error("no key in " + fen);
        move = solution.Keys.front().Move;
    }
    if (!MateAI::Play(*board, move))
        throw std::runtime_error("move refused in " + fen);
    board->SwitchActivePlayer();
    return board;
}

void Defence(benchmark::State& state, std::unique_ptr<BoardVM> board) {
    state.counters["moves"] = static_cast<double>(MateAI::GetAvailableMovements(*board).size());
    for (auto _ : state)
        benchmark::DoNotOptimize(MateAI::GetDefenceMove(*board));
}

// Baird, 1893, after the key: every one of Black's 41 moves allows a mate, found late.
void BM_DefenceEveryMoveAllowsMate(benchmark::State& state) {
    Defence(state, AfterFirstMove("Q2b1r2/3P2B1/1P2P1q1/R7/1k2N2R/1B1r1PP1/2p5/4n2K w - - 0 1"));
}
BENCHMARK(BM_DefenceEveryMoveAllowsMate)->Unit(benchmark::kMillisecond);

// After a wrong first move Black has a saving move, but only the 46th of its 49 moves saves.
void BM_DefenceAfterWrongKey(benchmark::State& state) {
    Defence(state, AfterFirstMove("3r3r/pbp2pbp/1p5q/8/Q6P/B2B1PPN/1R2P1N1/2k1nK1R w - - 0 1", "h3", "f2"));
}
BENCHMARK(BM_DefenceAfterWrongKey)->Unit(benchmark::kMillisecond);

// A typical composed problem after its key.
void BM_DefenceTypicalProblem(benchmark::State& state) {
    Defence(state, AfterFirstMove("3N1K2/B7/4P3/1Nrpk1P1/1Qn1P3/6P1/2P2P2/8 w - - 0 1"));
}
BENCHMARK(BM_DefenceTypicalProblem)->Unit(benchmark::kMillisecond);

void BM_SolveProblem(benchmark::State& state) {
    BoardVM board;
    LoadPosition(board, "3N1K2/B7/4P3/1Nrpk1P1/1Qn1P3/6P1/2P2P2/8 w - - 0 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(MateSolver::Solve(board));
}
BENCHMARK(BM_SolveProblem)->Unit(benchmark::kMillisecond);

void BM_PerftStart(benchmark::State& state) {
    BoardVM board;
    LoadPosition(board, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    long long nodes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nodes = Perft(board, static_cast<int>(state.range(0))));
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PerftStart)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zodi
