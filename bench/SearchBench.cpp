// Speed of the exhaustive search for pack 1: the quick screen on one position, and a whole material
// set near the black king (positions per second).

#include <benchmark/benchmark.h>

#include "board/FenSquares.h"
#include "tools/QuickMate.h"
#include "tools/Search.h"

namespace zodi::tool {
namespace {

void BM_QuickScreen(benchmark::State& state) {
    // A problem of the search: every test runs, the play test last.
    const FenSquares position = ReadFenSquares("8/2K5/8/1k6/4Q3/8/1P6/8 w - - 0 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickScreen(position.Squares));
}
BENCHMARK(BM_QuickScreen)->Unit(benchmark::kMicrosecond);

void BM_SearchQueenAndKnight(benchmark::State& state) {
    SearchSettings settings;
    settings.MinPieces = settings.MaxPieces = 4;
    settings.Radius = 3;
    settings.Material = "QN";
    settings.Threads = 1;
    std::uint64_t positions = 0;
    for (auto _ : state)
        positions += Search(settings).Counts.Positions;
    state.counters["positions/s"] = benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}
// The search runs on a thread of its own: measured by the clock.
BENCHMARK(BM_SearchQueenAndKnight)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zodi::tool
