// Speed of what the database build does to each source problem: the legality test, the family
// keys and the judge (solve with threats, replies and tries).

#include <benchmark/benchmark.h>

#include "board/Legality.h"
#include "board/Position.h"
#include "board/ProblemTerms.h"
#include "board/Twins.h"

namespace zodi {
namespace {

constexpr const char* kComposed = "3N1K2/B7/4P3/1Nrpk1P1/1Qn1P3/6P1/2P2P2/8 w - - 0 1";

void BM_Reachability(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReachabilityFault(kComposed));
}
BENCHMARK(BM_Reachability)->Unit(benchmark::kMicrosecond);

void BM_FamilyKeys(benchmark::State& state) {
    for (auto _ : state) {
        CopyFilter filter;
        filter.Keep(kComposed);
        benchmark::DoNotOptimize(filter.Find(kComposed));
    }
}
BENCHMARK(BM_FamilyKeys)->Unit(benchmark::kMicrosecond);

void BM_JudgeWithTries(benchmark::State& state) {
    BoardVM board(BoardVM::Detached{});
    LoadPosition(board, kComposed);
    for (auto _ : state)
        benchmark::DoNotOptimize(JudgeProblem(board, true));
}
BENCHMARK(BM_JudgeWithTries)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zodi
