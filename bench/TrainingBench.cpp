// Choosing the next problem to train over the whole shipped set with a year of history: 365 days of
// 30 attempts each, every problem tried at most a few times, a rating record per problem's first attempt.
// The budget: 5 ms per choice, history read from the file included.

#include <benchmark/benchmark.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/WallClock.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "puzzles/Training.h"

namespace zodi {
namespace {

namespace fs = std::filesystem;

// A fixed start day keeps the generated history the same in every run, whatever the real date.
constexpr std::int64_t kYearStart = 20'000 * WallClock::kDayMs;

// Holds the played copy for as long as a benchmark needs it: the constructor copies the database,
// writes the history, then registers a file service and a manual clock. Both registrations are
// static, so one instance should live at a time, and it must outlive every database or clock call
// that depends on it.
class YearOfPlay {
public:
    // The process id in the name keeps two benchmark processes from sharing a file.
    YearOfPlay() : _path(fs::temp_directory_path() / ("zodi-training-bench-" + std::to_string(::getpid()) + ".db")) {
        fs::copy_file(ZODI_SHIPPED_DB, _path, fs::copy_options::overwrite_existing);
        SQLite::Database db(_path.string(), SQLite::OPEN_READWRITE);
        std::vector<std::pair<int, std::string>> problems;
        {
            SQLite::Statement rows(db, R"(SELECT "Id", "FEN" FROM "PgnRecord" ORDER BY "Id")");
            while (rows.executeStep())
                problems.emplace_back(rows.getColumn(0).getInt(), DatabaseService::PositionOf(rows.getColumn(1).getString()));
        }
        // One transaction covers all 10,950 attempts; without it SQLite would commit each
        // statement separately.
        SQLite::Transaction transaction(db);
        // The tables must exist before the inserts below are prepared, because SQLite resolves
        // table names at that point.
        DatabaseService::CreateTables(db);
        SQLite::Statement attempt(db, R"(INSERT INTO "AttemptRecord" ("ProblemId", "Position", "Started", "Ended",)"
                                      R"( "Duration", "Outcome", "FirstMove") VALUES (?, ?, ?, ?, 90000, ?, 'Qh5'))");
        SQLite::Statement rating(db, R"(INSERT INTO "RatingRecord" ("ProblemId", "Position", "Time", "ProblemRating",)"
                                     R"( "Won", "Rating", "Deviation", "Volatility") VALUES (?, ?, ?, 1500, ?, ?, 60, 0.06))");
        SQLite::Statement tried(db, R"(UPDATE "PgnRecord" SET "FirstTry" = ?, "Solved" = ? WHERE "Id" = ?)");
        std::map<int, int> tries;
        for (int day = 0; day < 365; ++day)
            for (int i = 0; i < 30; ++i) {
                const int n = day * 30 + i;
                // Steps through the problems seven at a time, wrapping at the end: n = 0, 1, 2
                // picks indexes 0, 7, 14. An empty problem table would make this a division by
                // zero.
                const auto& [id, position] = problems[(n * 7) % problems.size()];
                // Attempts start two minutes apart and last 90 seconds, so they never overlap.
                const std::int64_t start = kYearStart + day * WallClock::kDayMs + i * 120'000LL;
                // Outcomes cycle through 0 to 3. Below, 3 counts as a first-try win and anything
                // above 0 as solved, so n = 6 gives outcome 2: solved, but not won.
                const int outcome = n % 4;
                // SQLite refuses new bindings on a statement that has been stepped until it is
                // reset.
                attempt.reset();
                attempt.bind(1, id);
                attempt.bind(2, position);
                attempt.bind(3, static_cast<int64_t>(start));
                attempt.bind(4, static_cast<int64_t>(start + 90'000));
                attempt.bind(5, outcome);
                attempt.exec();
                // The old count is compared, so only a problem's first attempt writes a rating and
                // sets its flags; repeats add just an attempt row.
                if (tries[id]++ == 0) {
                    rating.reset();
                    rating.bind(1, id);
                    rating.bind(2, position);
                    rating.bind(3, static_cast<int64_t>(start));
                    rating.bind(4, outcome == 3 ? 1 : 0);
                    // Ratings run from 1400 to 1699 and then start over.
                    rating.bind(5, 1400.0 + n % 300);
                    rating.exec();
                    tried.reset();
                    tried.bind(1, outcome == 3 ? 1 : 0);
                    tried.bind(2, outcome > 0 ? 1 : 0);
                    tried.bind(3, id);
                    tried.exec();
                }
            }
        // The commit comes before the service opens the file, since another connection cannot see
        // uncommitted rows.
        transaction.commit();
        DatabaseService::Initialise(std::make_shared<FileDatabaseService>(_path.string()));
        // The last attempts fall on day 364, so the clock stands after the whole history.
        WallClock::Register(std::make_shared<ManualWallClock>(kYearStart + 366 * WallClock::kDayMs));
    }
    // The service is let go before its file is removed.
    ~YearOfPlay() {
        WallClock::Register(nullptr);
        DatabaseService::Initialise(nullptr);
        fs::remove(_path);
    }

private:
    fs::path _path;
};

// From the file: the problems, the attempts and the ratings read, the schedule made, the choice.
void BM_NextTrainingProblem(benchmark::State& state) {
    // Built outside the timed loop, so copying and filling the database is not measured.
    const YearOfPlay year;
    for (auto _ : state)
        benchmark::DoNotOptimize(Training::NextFromDatabase(Training::Difficulty::Normal, {}));
}
BENCHMARK(BM_NextTrainingProblem)->Unit(benchmark::kMillisecond);

// The choice alone, over what is read once.
void BM_NextTrainingProblemInMemory(benchmark::State& state) {
    const YearOfPlay year;
    const auto problems = DatabaseService::GetTrainingProblems();
    const auto attempts = DatabaseService::GetAttempts();
    // The schedule is made anew in each iteration and so counts towards the time; the rating is a
    // constant, so nothing here reads it from the file.
    for (auto _ : state)
        benchmark::DoNotOptimize(Training::Next(problems, Training::Schedule(attempts, problems), 1500,
                                                Training::Difficulty::Normal, WallClock::NowMs(), {}));
}
BENCHMARK(BM_NextTrainingProblemInMemory)->Unit(benchmark::kMillisecond);

// Its three reads alone.
void BM_TrainingReads(benchmark::State& state) {
    const YearOfPlay year;
    for (auto _ : state) {
        // The benchmark argument selects the read, giving each its own result line.
        switch (state.range(0)) {
        case 0: benchmark::DoNotOptimize(DatabaseService::GetTrainingProblems()); break;
        case 1: benchmark::DoNotOptimize(DatabaseService::GetAttemptOutcomes()); break;
        default: benchmark::DoNotOptimize(DatabaseService::GetLastRating()); break;
        }
    }
}
BENCHMARK(BM_TrainingReads)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zodi
