// Start-up of the real program, offscreen: the time from its start to its first frame with a page, as
// its own "First frame N ms after the start" line says. Each run saves a screenshot and quits.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

namespace {

// Runs the program on data and returns the milliseconds of its first frame.
double FirstFrameMs(const std::filesystem::path& data) {
    const std::string command =
        "QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=zodi.startup.debug=true '" ZODI_APP_PATH "' --data-dir '" +
        data.string() + "' --size 800x600 --screenshot '" + (data / "menu.png").string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start " ZODI_APP_PATH);
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    if (pclose(pipe) != 0)
        throw std::runtime_error("the program failed:\n" + output);
    static const std::regex line(R"(First frame ([0-9]+) ms after the start)");
    std::smatch match;
    if (!std::regex_search(output, match, line))
        throw std::runtime_error("no start-up line in:\n" + output);
    return std::stod(match[1]);
}

std::filesystem::path NewFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zodi-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// fresh: a new data folder each time, so the working copy of the database is made first.
void Startup(benchmark::State& state, bool fresh) {
    const std::filesystem::path data = NewFolder();
    if (!fresh)
        FirstFrameMs(data);
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            std::filesystem::remove_all(data);
            std::filesystem::create_directory(data);
            state.ResumeTiming();
        }
        state.SetIterationTime(FirstFrameMs(data) / 1000);
    }
    std::filesystem::remove_all(data);
}

void BM_FirstFrame(benchmark::State& state) { Startup(state, false); }
void BM_FirstFrameFreshDataFolder(benchmark::State& state) { Startup(state, true); }

} // namespace

BENCHMARK(BM_FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstFrameFreshDataFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
