// Reading the player's progress from a copy of the shipped database: the packs screen counts the
// problems to retry each time it is shown, and the retry page reads one page of them.

#include <benchmark/benchmark.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>
#include <string>

#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"

namespace zodi {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped set with every third problem tried and every seventh of those solved.
class PlayedCopy {
public:
    PlayedCopy() : _path(fs::temp_directory_path() / ("zodi-progress-bench-" + std::to_string(::getpid()) + ".db")) {
        fs::copy_file(ZODI_SHIPPED_DB, _path, fs::copy_options::overwrite_existing);
        SQLite::Database db(_path.string(), SQLite::OPEN_READWRITE);
        db.exec(R"(UPDATE "PgnRecord" SET "FirstTry" = 0 WHERE "Id" % 3 = 0;)"
                R"(UPDATE "PgnRecord" SET "Solved" = 1, "SolvedUnaided" = 1 WHERE "Id" % 21 = 0)");
        DatabaseService::Initialise(std::make_shared<FileDatabaseService>(_path.string()));
    }
    ~PlayedCopy() {
        DatabaseService::Initialise(nullptr);
        fs::remove(_path);
    }

private:
    fs::path _path;
};

void BM_RetryCount(benchmark::State& state) {
    const PlayedCopy copy;
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseService::GetRetryCount());
}
BENCHMARK(BM_RetryCount)->Unit(benchmark::kMillisecond);

void BM_RetryPage(benchmark::State& state) {
    const PlayedCopy copy;
    for (auto _ : state)
        benchmark::DoNotOptimize(DatabaseService::GetRetryProblems(20, 18));
}
BENCHMARK(BM_RetryPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zodi
