// The search beside Stockfish in the same run, as ratios: perft leaves per second (start position to
// depth 6, Kiwipete to depth 5), the median time of a full mate-in-two solve over every eighth
// shipped problem against Stockfish's `go mate 2` on each (a few of them take Stockfish seconds,
// so not all of them), and the generator's problems kept per
// CPU-minute. Stockfish is found as $ZODI_STOCKFISH, or as `stockfish` on PATH or in /usr/games
// (Debian's package); without it the comparisons are skipped and our own figures still printed.

#include <benchmark/benchmark.h>


#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/MateSolver.h"
#include "board/Position.h"
#include "bench/ShippedFens.h"
#include "tools/Generator.h"

namespace zodi {
namespace {

using Clock = std::chrono::steady_clock;

std::optional<std::string> FindStockfish() {
    if (const char* given = std::getenv("ZODI_STOCKFISH"))
        return std::string(given);
    std::vector<std::string> folders;
    if (const char* path = std::getenv("PATH")) {
        std::stringstream list(path);
        for (std::string folder; std::getline(list, folder, ':');)
            folders.push_back(folder);
    }
    folders.emplace_back("/usr/games");
    for (const std::string& folder : folders) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "stockfish";
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

// A Stockfish process spoken to through UCI on two pipes.
class Engine {
public:
    explicit Engine(const std::string& program) {
        int toEngine[2], fromEngine[2];
        if (::pipe(toEngine) != 0 || ::pipe(fromEngine) != 0)
            return;
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(toEngine[0], 0);
            ::dup2(fromEngine[1], 1);
            ::close(toEngine[1]);
            ::close(fromEngine[0]);
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toEngine[0]);
        ::close(fromEngine[1]);
        _in = ::fdopen(toEngine[1], "w");
        _out = ::fdopen(fromEngine[0], "r");
        Send("uci");
        Until("uciok");
        Send("setoption name Threads value 1");
        Ready();
    }
    ~Engine() {
        if (_in) {
            Send("quit");
            std::fclose(_in);
        }
        if (_out)
            std::fclose(_out);
        if (_pid > 0)
            ::waitpid(_pid, nullptr, 0);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] bool Running() const { return _in && _out; }
    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), _in);
        std::fflush(_in);
    }
    // Reads lines until one starts with prefix; returns it (empty at the end of the output).
    std::string Until(const std::string& prefix) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, _out)) {
            const std::string line(buffer);
            if (line.rfind(prefix, 0) == 0)
                return line;
        }
        return {};
    }
    void Ready() {
        Send("isready");
        Until("readyok");
    }

private:
    pid_t _pid = -1;
    std::FILE* _in = nullptr;
    std::FILE* _out = nullptr;
};

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void PerftVsStockfish(benchmark::State& state, const char* fen, int depth) {
    BoardVM board;
    LoadPosition(board, fen);
    long long nodes = 0;
    double ours = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(nodes = Perft(board, depth));
        ours = Seconds(start);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["ours_nodes/s"] = static_cast<double>(nodes) / ours;
    const std::optional<std::string> program = FindStockfish();
    if (!program)
        return state.SetLabel("no stockfish");
    Engine engine(*program);
    engine.Send(std::string("position fen ") + fen);
    engine.Ready();
    const auto start = Clock::now();
    engine.Send("go perft " + std::to_string(depth));
    const std::string searched = engine.Until("Nodes searched");
    const double theirs = Seconds(start);
    state.counters["stockfish_nodes/s"] = static_cast<double>(nodes) / theirs;
    state.counters["ratio"] = theirs / ours; // our leaves per second over Stockfish's
    if (searched.find(std::to_string(nodes)) == std::string::npos)
        state.SkipWithError(("Stockfish counts otherwise: " + searched).c_str());
}

void BM_PerftStartVsStockfish(benchmark::State& state) {
    PerftVsStockfish(state, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6);
}
BENCHMARK(BM_PerftStartVsStockfish)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PerftKiwipeteVsStockfish(benchmark::State& state) {
    PerftVsStockfish(state, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5);
}
BENCHMARK(BM_PerftKiwipeteVsStockfish)->Unit(benchmark::kSecond)->Iterations(1);

// The full solve (every key, threat, defence and mate, and the tries) of each shipped problem, and
// Stockfish's search for a mate in two on the same position.
void BM_ShippedSolveVsStockfish(benchmark::State& state) {
    std::vector<std::string> fens;
    const std::vector<std::string>& all = bench::ShippedFens();
    for (std::size_t i = 0; i < all.size(); i += 8)
        fens.push_back(all[i]);
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        for (const std::string& fen : fens) {
            BoardVM board;
            LoadPosition(board, fen);
            const auto start = Clock::now();
            benchmark::DoNotOptimize(MateSolver::Solve(board, 0, false, true));
            ours.push_back(Seconds(start) * 1000);
        }
    }
    state.counters["problems"] = static_cast<double>(fens.size());
    state.counters["ours_median_ms"] = Median(ours);
    const std::optional<std::string> program = FindStockfish();
    if (!program)
        return state.SetLabel("no stockfish");
    Engine engine(*program);
    for (const std::string& fen : fens) {
        engine.Send("ucinewgame");
        engine.Send("position fen " + fen);
        engine.Ready();
        const auto start = Clock::now();
        engine.Send("go mate 2");
        engine.Until("bestmove");
        theirs.push_back(Seconds(start) * 1000);
    }
    state.counters["stockfish_median_ms"] = Median(theirs);
    state.counters["ratio"] = Median(ours) / Median(theirs); // our median over Stockfish's
}
BENCHMARK(BM_ShippedSolveVsStockfish)->Unit(benchmark::kSecond)->Iterations(1);

double CpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The generator on one thread, on the settings of the shipped 6-7 unit file (seed 2): problems kept
// per CPU-minute. Before the search moved onto the compact position the same run kept 11.9.
void BM_GeneratorKeptPerCpuMinute(benchmark::State& state) {
    tool::GeneratorSettings settings;
    settings.MinPieces = 6;
    settings.MaxPieces = 7;
    settings.Count = 6;
    settings.Seed = 2;
    settings.Threads = 1;
    std::size_t kept = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        kept = tool::Generator(settings).Run().size();
        cpu = CpuSeconds() - start;
    }
    state.counters["kept"] = static_cast<double>(kept);
    state.counters["kept/cpu_minute"] = static_cast<double>(kept) * 60 / cpu;
}
BENCHMARK(BM_GeneratorKeptPerCpuMinute)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace zodi
