// Speed of the notation readers: reading a chunk and its replies, and a whole movetext, stays linear
// in the length of the text.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "notation/PgnModel.h"
#include "notation/PgnMoveModel.h"

namespace zodi {
namespace {

// One chunk whose move is followed by `replies` replies.
std::string Chain(std::int64_t replies) {
    std::string text = "1. Nf3";
    for (std::int64_t i = 0; i < replies; ++i)
        text += i % 2 ? " Nf3" : " Nf6";
    return text;
}

// A movetext of `moves` numbered chunks, each a move and its reply.
std::string Movetext(std::int64_t moves) {
    std::string text;
    for (std::int64_t i = 1; i <= moves; ++i)
        text += std::to_string(i % 10 + 1) + ". Qxe7+ Kd8 ";
    return text;
}

void BM_ReadSanChain(benchmark::State& state) {
    const std::string text = Chain(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(PgnMoveModel(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadSanChain)->RangeMultiplier(4)->Range(16, 8192)->Complexity(benchmark::oN);

void BM_ResolveMovetext(benchmark::State& state) {
    const std::string text = Movetext(state.range(0));
    for (auto _ : state) {
        PgnModel model;
        model.Movetext = text;
        model.ResolveMoveText();
        benchmark::DoNotOptimize(model.Moves.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ResolveMovetext)->RangeMultiplier(4)->Range(4, 4096)->Complexity(benchmark::oN);

} // namespace
} // namespace zodi
