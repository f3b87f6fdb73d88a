// The first try on real files: an older working copy gains the column and keeps its flags, a
// replaced copy (a new problem set, a damaged file) keeps every first try, and a solve that waits in
// the settings store keeps its kind.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "database/ProblemStanding.h"
#include "presentation/host/HostDatabaseService.h"
#include "presentation/host/HostSettings.h"

namespace zodi {
namespace {

namespace fs = std::filesystem;

// A problem's stored flags: Solved, SolvedUnaided, FirstTry, each -1 for NULL.
using Flags = std::tuple<int, int, int>;

void Exec(const fs::path& file, const std::string& sql) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

int Value(const SQLite::Column& column) { return column.isNull() ? -1 : column.getInt(); }

// Id -> flags of every problem with a flag set; columns that the file lacks read as NULL.
std::map<int, Flags> FlagsIn(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    std::map<std::string, bool> has;
    SQLite::Statement info(db, R"(PRAGMA table_info("PgnRecord"))");
    while (info.executeStep())
        has[info.getColumn("name").getString()] = true;
    const std::string unaided = has["SolvedUnaided"] ? R"("SolvedUnaided")" : "NULL";
    const std::string firstTry = has["FirstTry"] ? R"("FirstTry")" : "NULL";
    SQLite::Statement query(db, R"(SELECT "Id", "Solved", )" + unaided + ", " + firstTry +
                                    R"( FROM "PgnRecord" WHERE "Solved" = 1 OR )" + firstTry + " IS NOT NULL");
    std::map<int, Flags> flags;
    while (query.executeStep())
        flags[query.getColumn(0).getInt()] = {Value(query.getColumn(1)), Value(query.getColumn(2)),
                                              Value(query.getColumn(3))};
    return flags;
}

// SQLite treats a file whose header names a write version above 2 as read-only.
void SetReadOnly(const fs::path& file, bool readOnly) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(18);
    out.put(readOnly ? 3 : 1);
}

class FirstTryDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zodi-firsttry-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "share");
        fs::create_directories(root / "data");
        asset = root / "share" / "database.1.0.db";
        target = root / "data" / "database.1.0.db";
        fs::copy_file(ZODI_SHIPPED_DB, asset);
        Exec(asset, "PRAGMA user_version = 0");
        DatabaseService::BusyTimeoutMs = 200;
    }
    void TearDown() override {
        DatabaseService::Initialise(nullptr);
        DatabaseService::BusyTimeoutMs = 5000;
        std::error_code error;
        fs::remove_all(root, error);
    }

    void Start() {
        DatabaseService::Initialise(nullptr);
        settings = std::make_shared<HostSettings>(QString::fromStdString((root / "data").string()));
        auto host = std::make_shared<HostDatabaseService>(
            [this](const std::string&, const std::string& message, const std::string&) { alerts.push_back(message); },
            (root / "data").string(), (root / "share").string(), settings);
        DatabaseService::Initialise(host);
        host->WriteKeptSolves();
    }

    // A working copy of today's set that a player has played on.
    void Played(const std::string& sql) {
        fs::copy_file(asset, target, fs::copy_options::overwrite_existing);
        Exec(target, sql);
    }

    fs::path root, asset, target;
    std::shared_ptr<HostSettings> settings;
    std::vector<std::string> alerts;
};

TEST_F(FirstTryDataTest, OlderCopyGainsTheColumnAndKeepsItsFlags) {
    // A copy from before first tries and before the unaided mark: solved is all it knows.
    Played(R"(ALTER TABLE "PgnRecord" DROP COLUMN "FirstTry"; ALTER TABLE "PgnRecord" DROP COLUMN "SolvedUnaided";)"
           R"(UPDATE "PgnRecord" SET "Solved" = ("Id" IN (1001, 1002, 2005)))");
    const auto before = FlagsIn(target);
    ASSERT_EQ(before.size(), 3u);

    Start();
    EXPECT_TRUE(alerts.empty());
    const std::map<int, Flags> upgraded = FlagsIn(target);
    EXPECT_EQ(upgraded, before) << "the columns are there, empty: the flags as they were";
    for (const auto& [id, flags] : upgraded) {
        const PgnModel model = DatabaseService::GetRandom(id);
        EXPECT_EQ(StandingOf(model.Solved, model.SolvedUnaided, model.FirstTry), ProblemStanding::Solved) << id;
    }
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 2);
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), 0) << "no first try is claimed for an older solve";
    EXPECT_EQ(DatabaseService::GetRetryCount(), 3);

    // Play goes on in the upgraded file, and the next start changes nothing.
    DatabaseService::SetProblemAsTried(1003);
    DatabaseService::SetProblemAsSolved(1003, true, true, true);
    DatabaseService::SetProblemAsTried(1004);
    Start();
    auto expected = before;
    expected[1003] = {1, 1, 1};
    expected[1004] = {0, -1, 0};
    EXPECT_EQ(FlagsIn(target), expected);
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), 1);
    EXPECT_EQ(DatabaseService::GetRetryCount(), 4);
}

TEST_F(FirstTryDataTest, ReplacedCopyKeepsEveryFirstTry) {
    // Solved at the first try, solved, solved with the solution shown, tried, solved before first tries.
    std::string play;
    for (const auto& [id, flags] : std::map<int, std::string>{
             {1007, "1, 1, 1"}, {1008, "1, 1, 0"}, {1009, "1, 0, 0"}, {1010, "0, NULL, 0"}, {2001, "1, 1, NULL"}})
        play += R"(UPDATE "PgnRecord" SET ("Solved", "SolvedUnaided", "FirstTry") = ()" + flags + ") WHERE \"Id\" = " +
                std::to_string(id) + ";";
    const struct {
        const char* Name;
        std::function<void(const fs::path& asset, const fs::path& target)> Change;
        int Shift; // how far the next set moves the Ids of pack 1
    } replacements[] = {
        {"a new problem set that drops pack 1's first five problems",
         [](const fs::path& a, const fs::path&) {
             Exec(a, R"(DELETE FROM "PgnRecord" WHERE "Id" BETWEEN 1001 AND 1005; PRAGMA user_version = 7)");
             DatabaseService::Initialise(std::make_shared<FileDatabaseService>(a.string()));
             DatabaseService::FixCountsAndIndexes();
             DatabaseService::Initialise(nullptr);
         },
         5},
        {"a damaged copy", [](const fs::path&, const fs::path& t) { Exec(t, R"(DROP TABLE "GroupRecord")"); }, 0},
    };
    for (const auto& replacement : replacements) {
        SCOPED_TRACE(replacement.Name);
        fs::copy_file(ZODI_SHIPPED_DB, asset, fs::copy_options::overwrite_existing);
        Exec(asset, "PRAGMA user_version = 0");
        for (const auto& entry : fs::directory_iterator(root / "data"))
            fs::remove_all(entry.path());
        Played(play);
        std::map<int, Flags> expected;
        for (const auto& [id, flags] : FlagsIn(target))
            expected[id / 1000 == 1 ? id - replacement.Shift : id] = flags;
        replacement.Change(asset, target);

        alerts.clear();
        Start();
        EXPECT_EQ(FlagsIn(target), expected);
        EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), 1);
        EXPECT_EQ(DatabaseService::GetRetryCount(), 4);
    }
}

TEST_F(FirstTryDataTest, WaitingSolveKeepsItsKind) {
    Played("SELECT 1");
    Start();
    SetReadOnly(target, true);
    EXPECT_NO_THROW(DatabaseService::SetProblemAsSolved(2003, true, true, true));
    EXPECT_NO_THROW(DatabaseService::SetProblemAsSolved(2004, true, true, false));
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(2), 1);
    EXPECT_EQ(settings->Value("Progress/UnsavedSolves"), QString("2003:1:1,2004:1"));

    // Still read-only at the next start: still counted from the settings store.
    Start();
    EXPECT_EQ(settings->PendingSolves(), (std::vector<SolveMark>{{2003, true, true}, {2004, true, false}}));
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(2), 1);
    EXPECT_EQ(DatabaseService::GetRetryCount(), 1) << "2004, solved but not at the first try";

    SetReadOnly(target, false);
    Start();
    EXPECT_TRUE(settings->PendingSolves().empty());
    const auto flags = FlagsIn(target);
    EXPECT_EQ(flags.at(2003), Flags(1, 1, 1));
    EXPECT_EQ(flags.at(2004), Flags(1, 1, 0));
}

} // namespace
} // namespace zodi
