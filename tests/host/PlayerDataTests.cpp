// The player's progress on real files: a damaged working copy, a new problem set, writes that fail
// (a read-only file, a lock held by another connection), settings and analytics files that are not
// regular files, and the first try carried through all of these.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/Errors.h"
#include "core/Global.h"
#include "core/ManualClock.h"
#include "core/Scheduler.h"
#include "core/PackService.h"
#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "database/ProblemStanding.h"
#include "database/WorkingCopy.h"
#include "presentation/host/AnalyticsTracker.h"
#include "presentation/host/HostDatabaseService.h"
#include "presentation/host/HostSettings.h"
#include "presentation/host/OwnFile.h"
#include "puzzles/PuzzlePackService.h"
#include "tests/host/DataFolderFixture.h"
#include "tests/host/SmallDisk.h"

namespace zodi {
namespace {

namespace fs = std::filesystem;

// Solved problems of a file: Id -> unaided.
using Solved = std::map<int, bool>;

// Reads the flags straight from the file over its own read-only connection, so a test compares
// what is on disk and not what the service counts in memory. A solved row whose SolvedUnaided is
// NULL reads as 0 and so comes back as false.
Solved SolvedIn(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, R"(SELECT "Id", "SolvedUnaided" FROM "PgnRecord" WHERE "Solved" = 1 ORDER BY "Id")");
    Solved solved;
    while (query.executeStep())
        solved[query.getColumn(0).getInt()] = query.getColumn(1).getInt() == 1;
    return solved;
}

// Id -> FEN of every problem.
std::map<int, std::string> Positions(const fs::path& file) {
    // This reads the Id and FEN columns alone, so it also works on a copy whose flag columns were
    // dropped. A NULL FEN comes back as an empty string, which differs from any real position when
    // two files are compared.
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, R"(SELECT "Id", "FEN" FROM "PgnRecord")");
    std::map<int, std::string> fens;
    while (query.executeStep())
        fens[query.getColumn(0).getInt()] = query.getColumn(1).getString();
    return fens;
}

using test::Exec;

// A problem's stored flags: Solved, SolvedUnaided, FirstTry, each -1 for NULL.
using Flags = std::tuple<int, int, int>;

// NULL has to stay apart from 0: a FirstTry of NULL means nothing is known about the first try,
// while 0 means it was missed. getInt() alone would give 0 for both.
int Value(const SQLite::Column& column) { return column.isNull() ? -1 : column.getInt(); }

// Id -> flags of every problem with a flag set; columns that the file lacks read as NULL.
std::map<int, Flags> FlagsIn(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    // The columns are looked up first because SQLite may take a double-quoted name that matches no
    // column as a string literal instead of reporting an error. A column that is not there is
    // replaced by the word NULL in the query below.
    std::map<std::string, bool> has;
    SQLite::Statement info(db, R"(PRAGMA table_info("PgnRecord"))");
    while (info.executeStep())
        has[info.getColumn("name").getString()] = true;
    const std::string unaided = has["SolvedUnaided"] ? R"("SolvedUnaided")" : "NULL";
    const std::string firstTry = has["FirstTry"] ? R"("FirstTry")" : "NULL";
    // The second condition brings in problems that were tried but not solved, such as 1010 with
    // the flags 0, NULL, 0. Without a FirstTry column it becomes NULL IS NOT NULL, which is false
    // for each row, so just the solved ones are returned.
    SQLite::Statement query(db, R"(SELECT "Id", "Solved", )" + unaided + ", " + firstTry +
                                    R"( FROM "PgnRecord" WHERE "Solved" = 1 OR )" + firstTry + " IS NOT NULL");
    std::map<int, Flags> flags;
    while (query.executeStep())
        flags[query.getColumn(0).getInt()] = {Value(query.getColumn(1)), Value(query.getColumn(2)),
                                              Value(query.getColumn(3))};
    return flags;
}

// A working copy of today's set that a player has played on, as the sql leaves it.
void PlayedOn(const fs::path& asset, const fs::path& target, const std::string& sql) {
    // Overwriting lets a test lay a fresh copy over an earlier one. The asset itself is not
    // touched, so it still serves as the shipped set at the next start.
    fs::copy_file(asset, target, fs::copy_options::overwrite_existing);
    Exec(target, sql);
}

int UserVersion(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    return db.execAndGet("PRAGMA user_version").getInt();
}

std::string Bytes(const fs::path& file) {
    // Binary mode keeps the bytes as they are, so two results can be compared for an exact match.
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SQLite treats a file whose header names a write version above 2 as read-only: a read-only file
// that stays read-only for root too.
void SetReadOnly(const fs::path& file, bool readOnly) {
    // Opening for both reading and writing keeps the existing content; an output-only stream would
    // truncate the database. Offset 18 of the header is the write version. The read version in the
    // next byte is left alone, so the file can still be read. Writing 1 back selects the ordinary
    // rollback journal.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(18);
    out.put(readOnly ? 3 : 1);
}

// The solves kept in a settings store, and solves as the writes that keep them.
std::vector<SolveMark> KeptSolves(const HostSettings& store) { return DatabaseService::SolvesOf(store.PendingWrites()); }

std::vector<PendingWrite> SolveWrites(const std::vector<SolveMark>& marks) {
    std::vector<PendingWrite> writes;
    for (const SolveMark& m : marks)
        writes.push_back({"solve", m.Id, {}, {{"unaided", m.Unaided ? "1" : "0"}, {"firstTry", m.FirstTry ? "1" : "0"}}});
    return writes;
}

// Today's problem set, as the asset of a player who starts with it.
class PlayerDataTest : public test::DataFolderTest {
protected:

    // Builds a new settings store and a new service from what lies in the data folder, so a later
    // call sees just what an earlier run left on disk. The order matters: the service is installed
    // first and then asked to write the solves kept in the settings. The alerts are not cleared
    // here; a test that wants those of one start clears them itself.
    std::shared_ptr<HostDatabaseService> Start() {
        settings = std::make_shared<HostSettings>(QString::fromStdString(data.string()));
        auto host = std::make_shared<HostDatabaseService>(
            [this](const std::string&, const std::string& message, const std::string&) { alerts.push_back(message); },
            data.string(), assets.string(), settings);
        DatabaseService::Initialise(host);
        host->WriteKeptSolves();
        return host;
    }

    // A working copy of today's set with every seventh problem solved, the odd ones of those unaided.
    Solved Play() {
        // The first start creates the working copy from the asset. The service is then dropped, so
        // that the flags are written to the file behind its back and the next Start() has to read
        // them afresh.
        Start();
        DatabaseService::Initialise(nullptr);
        // Both flags are set from the Id: 1001 is divisible by 7 and odd, so it is solved unaided;
        // 1008 is divisible by 7 and even, so it is solved with help. Unsolved rows get an unaided
        // flag too, which SolvedIn filters out.
        Exec(target, R"(UPDATE "PgnRecord" SET "Solved" = ("Id" % 7 = 0), "SolvedUnaided" = ("Id" % 2 = 1))");
        Solved solved;
        for (const auto& [id, fen] : Positions(target))
            if (id % 7 == 0)
                solved[id] = id % 2 == 1;
        EXPECT_EQ(SolvedIn(target), solved);
        return solved;
    }

    // True in a child whose data folder is a disk of that size; in the test's own process it runs that
    // child, reports its outcome and returns false.
    bool OnSmallDisk(int kilobytes) {
        // The caller has to return at once when this gives false, because the body of the test
        // then already ran in the child. In the child only data and target move to the small disk;
        // the assets stay in the temporary folder, so copying from them does not use up its room.
        const auto disk = SmallDisk::Folder();
        if (!disk) {
            SmallDisk::RunThisTest(kilobytes);
            return false;
        }
        data = *disk;
        target = data / "database.1.0.db";
        return true;
    }

    // Lists the names in the data folder that begin with the prefix; rfind with position 0 matches
    // at the start and nowhere else. The order is that of the directory and not sorted. The short
    // prefix "database.1.0" also matches the working copy itself.
    [[nodiscard]] std::vector<std::string> Aside(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }

    // The same store the running service uses, so a test can look at the solves kept there. Each
    // Start() replaces it.
    std::shared_ptr<HostSettings> settings;
    // The message texts, in order, as the service raised them; the other two strings of the
    // callback are dropped. Tests check the size as well, since being told twice is a failure too.
    std::vector<std::string> alerts;
};

// Damage kinds

TEST_F(PlayerDataTest, DamagedCopyIsKeptAsideAndReplacedWithWhatCanBeRead) {
    enum class Expect { All, Some, None };
    const struct {
        const char* Name;
        void (*Damage)(const fs::path& file);
        Expect Recovered;
    } kinds[] = {
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, Expect::Some},
        {"overwritten", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "this is not a database"; },
         Expect::None},
        // A page of problems from the middle of their table (the file's middle page may be a free one).
        {"a page overwritten",
         [](const fs::path& f) {
             std::vector<int> leaves;
             {
                 SQLite::Database db(f.string(), SQLite::OPEN_READONLY);
                 SQLite::Statement pages(db, R"(SELECT "pageno" FROM "dbstat" WHERE "name" = 'PgnRecord' AND)"
                                             R"( "pagetype" = 'leaf' ORDER BY "path")");
                 while (pages.executeStep())
                     leaves.push_back(pages.getColumn(0).getInt());
             }
             ASSERT_FALSE(leaves.empty());
             std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
             out.seekp(4096 * static_cast<std::streamoff>(leaves[leaves.size() / 2] - 1));
             out << std::string(4096, '\x5a');
         },
         Expect::Some},
        {"pack table dropped", [](const fs::path& f) { Exec(f, R"(DROP TABLE "GroupRecord")"); }, Expect::All},
        {"problem table dropped", [](const fs::path& f) { Exec(f, R"(DROP TABLE "PgnRecord")"); }, Expect::None},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        fs::remove_all(data);
        fs::create_directories(data);
        alerts.clear();
        const Solved played = Play();
        kind.Damage(target);
        const std::string damaged = Bytes(target);

        Start();
        EXPECT_EQ(WorkingCopy::Damage(target.string()), "");
        const std::vector<std::string> aside = Aside("database.1.0.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Bytes(data / aside[0]), damaged);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_NE(alerts[0].find(aside[0]), std::string::npos) << alerts[0];

        // Every flag read back is one the player earned, unaided or not as it was.
        const Solved recovered = SolvedIn(target);
        for (const auto& [id, unaided] : recovered) {
            ASSERT_TRUE(played.count(id)) << id;
            EXPECT_EQ(unaided, played.at(id)) << id;
        }
        switch (kind.Recovered) {
        case Expect::All: EXPECT_EQ(recovered, played); break;
        case Expect::Some:
            EXPECT_GT(recovered.size(), 0u);
            EXPECT_LT(recovered.size(), played.size());
            break;
        case Expect::None: EXPECT_TRUE(recovered.empty()); break;
        }
        EXPECT_NE(alerts[0].find(recovered.empty() ? "no solved problem could be read"
                                                   : std::to_string(recovered.size()) + " solved problem"),
                  std::string::npos)
            << alerts[0];

        // The application runs on it as on any working copy.
        EXPECT_EQ(Positions(target), Positions(asset));
        EXPECT_GT(DatabaseService::GetGroup(1).ProblemsCount, 0);
        int counted = 0;
        for (int pack = 1; pack <= 5; ++pack)
            counted += DatabaseService::GetSolvedProblemsCount(pack);
        EXPECT_EQ(counted, static_cast<int>(recovered.size()));
    }
}

// Solves kept in the settings are known by Id: damage that leaves no row readable loses none of them.
TEST_F(PlayerDataTest, KeptSolvesSurviveDamage) {
    const struct {
        const char* Name;
        void (*Damage)(const fs::path& file);
    } kinds[] = {
        {"header overwritten",
         [](const fs::path& f) {
             std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
             out << "garbage header!!";
         }},
        {"problem table dropped", [](const fs::path& f) { Exec(f, R"(DROP TABLE "PgnRecord")"); }},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        fs::remove_all(data);
        fs::create_directories(data);
        Start();
        DatabaseService::Initialise(nullptr);
        const std::vector<SolveMark> kept{{1004, true, true}, {2017, false}, {5010, true}};
        ASSERT_TRUE(settings->SetPendingWrites(SolveWrites(kept)));
        settings.reset();
        kind.Damage(target);

        Start();
        const Solved solved = SolvedIn(target);
        for (const SolveMark& mark : kept) {
            ASSERT_TRUE(solved.count(mark.Id)) << mark.Id;
            EXPECT_EQ(solved.at(mark.Id), mark.Unaided) << mark.Id;
        }
        EXPECT_TRUE(KeptSolves(*settings).empty());
        {
            SQLite::Database db(target.string(), SQLite::OPEN_READONLY);
            EXPECT_EQ(db.execAndGet(R"(SELECT "FirstTry" FROM "PgnRecord" WHERE "Id" = 1004)").getInt(), 1);
            EXPECT_EQ(db.execAndGet(R"(SELECT "FirstTry" FROM "PgnRecord" WHERE "Id" = 2017)").getInt(), 0);
        }
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].find("no solved problem could be read"), std::string::npos) << alerts[0];
        alerts.clear();
    }
}

// A sound working copy with wrong pack counts and positions that cannot be read: the start-up check
// recounts and takes the positions from the shipped file; a file that cannot be written is read as the
// rows say, and its broken problems open as unplayable tiles.
TEST_F(PlayerDataTest, StartUpMendsCountsAndUnreadablePositions) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "read-only");
        fs::remove_all(data);
        fs::create_directories(data);
        Start();
        DatabaseService::Initialise(nullptr);
        const std::map<int, std::string> shipped = Positions(asset);
        // Three ways for a position to be unreadable: 1005 is cut short, 1007 is NULL and 2003 has
        // a rank of nine pawns. The stored counts of packs 1 and 2 are wrong as well.
        Exec(target, R"(UPDATE "GroupRecord" SET "ProblemsCount" = 2000000000 WHERE "Id" IN (1, 2);)"
                     R"(UPDATE "PgnRecord" SET "FEN" = '4k3/8/8 w' WHERE "Id" = 1005;)"
                     R"(UPDATE "PgnRecord" SET "FEN" = NULL WHERE "Id" = 1007;)"
                     R"(UPDATE "PgnRecord" SET "FEN" = 'rnbqkbnr/ppppppppp/8/8/8/8/8/4K3 w - - 0 1' WHERE "Id" = 2003)");
        SetReadOnly(target, !writable);

        Start();
        // The pack is the Id divided by 1000, so 1005 belongs to pack 1. The number comes from the
        // shipped rows and not from a constant, so another problem set does not break the test.
        const int rows = static_cast<int>(
            std::count_if(shipped.begin(), shipped.end(), [](const auto& row) { return row.first / 1000 == 1; }));
        EXPECT_EQ(DatabaseService::GetProblemsCount(1), rows);
        // GetProblemsCount follows the rows, while GetGroup gives the stored column. In the
        // read-only file the column cannot be mended, so the wrong number is still there and must
        // not leak into the totals checked below.
        EXPECT_EQ(DatabaseService::GetGroup(1).ProblemsCount, writable ? rows : 2000000000);
        PackService::Initialize(std::make_shared<PuzzlePackService>());
        EXPECT_EQ(Global().TotalProblems, static_cast<int>(shipped.size()));
        PackService::Initialize(nullptr);
        // The page starts at Id 1001, so index 4 is 1005 and index 6 is 1007, the two broken ones,
        // and index 5 is the sound 1006 between them. In the read-only case the broken ones stay
        // in the page without a FEN, so the positions of their neighbours do not shift.
        const std::vector<PgnModel> page = DatabaseService::GetGroupProblems(1, 0, 18);
        ASSERT_EQ(page.size(), 18u);
        EXPECT_EQ(page[4].FEN.has_value(), writable);
        EXPECT_EQ(page[6].FEN.has_value(), writable);
        EXPECT_TRUE(page[5].FEN.has_value());
        SetReadOnly(target, false);
        if (writable) {
            EXPECT_EQ(Positions(target), shipped);
            EXPECT_EQ(DatabaseService::GetGroup(2).ProblemsCount, DatabaseService::GetProblemsCount(2));
        }
    }
}

// A new problem set

TEST_F(PlayerDataTest, NewProblemSetTakesOverTheFlagsOfThePositionsItStillHolds) {
    // Today's set without the unaided column, every seventh problem solved, as a player has it.
    fs::copy_file(asset, target);
    try {
        Exec(target, R"(ALTER TABLE "PgnRecord" DROP COLUMN "SolvedUnaided")");
    } catch (const SQLite::Exception&) {
        // a shipped file built before the column
    }
    Exec(target, R"(UPDATE "PgnRecord" SET "Solved" = ("Id" % 7 = 0))");
    // Saved under the old Ids before the asset changes; the renumbering below would otherwise
    // leave no way to tell which position an old Id stood for.
    const std::map<int, std::string> before = Positions(target);
    Solved played;
    for (const auto& [id, fen] : before)
        if (id % 7 == 0)
            played[id] = true;

    // The next set: pack 1 loses its first five problems, so that every later Id of the pack moves.
    Exec(asset, R"(DELETE FROM "PgnRecord" WHERE "Id" BETWEEN 1001 AND 1005; PRAGMA user_version = 7)");
    // The service is pointed at the asset for a moment so that its own code renumbers the
    // shortened pack and corrects the counts. It has to be released again before Start(), which
    // installs the service for the working copy.
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(asset.string()));
    DatabaseService::FixCountsAndIndexes();
    DatabaseService::Initialise(nullptr);
    // Turned round to FEN -> new Id, since the position is what identifies a problem across two
    // sets.
    std::map<std::string, int> next;
    for (const auto& [id, fen] : Positions(asset))
        next[fen] = id;

    Start();
    EXPECT_EQ(UserVersion(target), 7);
    Solved expected;
    int lost = 0;
    for (const auto& [id, unaided] : played) {
        if (next.count(before.at(id)))
            expected[next.at(before.at(id))] = unaided; // no unaided column: the player's own
        else
            ++lost;
    }
    // Guards against a test that proves nothing. 1001 is divisible by 7 and among the five deleted
    // problems, so at least one solve should have nowhere to go.
    ASSERT_GT(lost, 0);
    EXPECT_EQ(SolvedIn(target), expected);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1),
              static_cast<int>(
                  std::count_if(expected.begin(), expected.end(), [](const auto& e) { return e.first / 1000 == 1; })));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find(std::to_string(lost) + " of your solved problems"), std::string::npos) << alerts[0];
    // The replaced copy is kept under its old set number, 0, with its positions and Ids unchanged.
    EXPECT_EQ(Positions(data / "database.1.0.set-0.db"), before);

    // The next start finds the set current and leaves everything as it is.
    alerts.clear();
    Start();
    EXPECT_EQ(SolvedIn(target), expected);
    EXPECT_TRUE(alerts.empty());
}

// The set number rises from 0 to 3 while the positions stay the same, so the flags move across in
// full. With no solve lost, there is nothing to tell the player.
TEST_F(PlayerDataTest, NewProblemSetThatKeepsEveryPositionSaysNothing) {
    const Solved played = Play();
    Exec(asset, "PRAGMA user_version = 3");
    Start();
    EXPECT_EQ(UserVersion(target), 3);
    EXPECT_EQ(SolvedIn(target), played);
    EXPECT_TRUE(alerts.empty());
}

// Full disks

TEST_F(PlayerDataTest, FullDiskLeavesNoPartialCopyAsideAndNamesTheCause) {
    // The size in kilobytes times eight leaves ample room for the preparation; the disk is then
    // shrunk for each case.
    if (!OnSmallDisk(static_cast<int>(fs::file_size(ZODI_SHIPPED_DB) / 1024) * 8))
        return;
    // Disks that hold the working copy and half of one copy, or one copy more and half of another.
    const int kb = static_cast<int>(fs::file_size(asset) / 1024);
    // For a database of 1000 KB the disks are 1500 and 2500 KB. The first has no room for a second
    // full copy. The second takes the copy aside, which is why one is expected there, and then
    // runs out during the fresh one.
    const struct {
        const char* Name;
        bool NewSet; // else damaged
        int DiskKb;
        std::size_t AsideWhileFull;
    } cases[] = {
        {"damaged, no room for a copy aside", false, kb * 3 / 2, 0},
        {"damaged, room for a copy aside but not for a fresh copy", false, kb * 5 / 2, 1},
        {"a new problem set, no room for a copy aside", true, kb * 3 / 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(SmallDisk::Resize(data, kb * 8));
        // The folder is the disk itself, so its contents are deleted and the folder stays.
        for (const auto& entry : fs::directory_iterator(data))
            fs::remove_all(entry.path());
        Exec(asset, "PRAGMA user_version = 0");
        const Solved played = Play();
        if (c.NewSet)
            Exec(asset, "PRAGMA user_version = 7");
        else
            std::fstream(target, std::ios::in | std::ios::out | std::ios::binary) << "garbage header!!";
        const std::string before = Bytes(target);
        ASSERT_TRUE(SmallDisk::Resize(data, c.DiskKb));

        // Two starts on the full disk: the second must neither pile up another copy aside nor
        // touch the working copy after the first has failed.
        for (int start = 0; start < 2; ++start) {
            alerts.clear();
            Start();
            // Compared inside EXPECT_TRUE so that a failure prints the short message and not two
            // whole databases.
            EXPECT_TRUE(Bytes(target) == before) << "the working copy changed";
            EXPECT_EQ(Aside(c.NewSet ? "database.1.0.set-" : "database.1.0.damaged-").size(), c.AsideWhileFull);
            for (const auto& entry : fs::directory_iterator(data))
                EXPECT_FALSE(entry.path().filename().string().ends_with(".part")) << entry.path();
            ASSERT_FALSE(alerts.empty());
            EXPECT_NE(alerts[0].find("The disk is full: there is no room in " + data.string()), std::string::npos)
                << alerts[0];
        }

        // Room again: the next start does what the full disk kept it from.
        ASSERT_TRUE(SmallDisk::Resize(data, kb * 8));
        alerts.clear();
        Start();
        EXPECT_EQ(WorkingCopy::Damage(target.string()), "");
        // Still one copy in the second case as well, where the full disk had already let one
        // through: the start with room again does not add another.
        EXPECT_EQ(Aside(c.NewSet ? "database.1.0.set-" : "database.1.0.damaged-").size(), 1u);
        if (c.NewSet) {
            EXPECT_EQ(UserVersion(target), 7);
            EXPECT_EQ(SolvedIn(target), played);
        }
    }
}

TEST_F(PlayerDataTest, FirstCopyOnAFullDiskSaysSoAndLeavesNothing) {
    // Dividing the bytes by 2048 gives half the file size in kilobytes: a database of 1000 KB gets
    // a disk of 500 KB, so the very first copy cannot fit.
    if (!OnSmallDisk(static_cast<int>(fs::file_size(ZODI_SHIPPED_DB) / 2048)))
        return;
    Start();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts[0].rfind("Error: The disk is full: there is no room in " + data.string(), 0), 0u) << alerts[0];
    EXPECT_NE(alerts[0].find("Free some space"), std::string::npos) << alerts[0];
    // The short prefix covers the working copy and anything named after it, so a half-written
    // target would be found here too.
    EXPECT_TRUE(Aside("database.1.0").empty());
}

// Writes that fail

TEST_F(PlayerDataTest, FailedSolveIsKeptCountedAndWrittenLater) {
    const struct {
        const char* Name;
        std::function<std::function<void()>(const fs::path& file)> Block; // returns the release
        const char* Reason;
    } failures[] = {
        {"read-only file",
         [](const fs::path& f) {
             SetReadOnly(f, true);
             return std::function<void()>([f] { SetReadOnly(f, false); });
         },
         "readonly"},
        {"locked by another connection",
         [](const fs::path& f) {
             auto other = std::make_shared<SQLite::Database>(f.string(), SQLite::OPEN_READWRITE);
             other->exec("BEGIN IMMEDIATE");
             return std::function<void()>([other]() mutable { other.reset(); });
         },
         "locked"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.Name);
        fs::remove_all(data);
        fs::create_directories(data);
        alerts.clear();
        Start();
        const int stored = DatabaseService::GetSolvedProblemsCount(2);
        std::function<void()> release = failure.Block(target);

        EXPECT_NO_THROW(DatabaseService::SetProblemAsSolved(2003, true, true));
        EXPECT_NO_THROW(DatabaseService::SetProblemAsSolved(2004, true, false));
        ASSERT_EQ(alerts.size(), 1u) << "told once";
        EXPECT_NE(alerts[0].find("could not be saved"), std::string::npos) << alerts[0];
        EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(2), stored + 2);
        EXPECT_TRUE(DatabaseService::GetRandom(2003).Solved);
        EXPECT_EQ(SolvedIn(target).count(2003), 0u);
        const std::optional<std::string> reason = DatabaseService::WritePending();
        ASSERT_TRUE(reason.has_value());
        EXPECT_NE(reason->find(failure.Reason), std::string::npos) << *reason;

        // Still failing at the next start: still counted, kept, and no longer news.
        alerts.clear();
        Start();
        EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(2), stored + 2);
        EXPECT_EQ(KeptSolves(*settings), (std::vector<SolveMark>{{2003, true}, {2004, false}}));

        release();
        Start();
        EXPECT_EQ(SolvedIn(target), (Solved{{2003, true}, {2004, false}}));
        EXPECT_TRUE(KeptSolves(*settings).empty());
        EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(2), stored + 2);
        EXPECT_EQ(DatabaseService::GetSolvedUnaidedCount(2), 1);
    }
}

// With the database read-only and a folder standing where settings.ini belongs, a solve has
// neither its usual place nor the fallback. That has to be said at the start, before the player
// solves anything that would be lost.
TEST_F(PlayerDataTest, NothingWritableIsSaidAtStartUp) {
    Start();
    DatabaseService::Initialise(nullptr);
    SetReadOnly(target, true);
    fs::create_directory(data / "settings.ini");
    alerts.clear();
    Start();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("cannot be saved"), std::string::npos) << alerts[0];
    // Solving still counts for the run, and is not announced a second time.
    DatabaseService::SetProblemAsSolved(1001, true, true);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 1);
    EXPECT_EQ(alerts.size(), 1u);
}

// Another program's lock (a backup, zodi-tool) is waited for only briefly: the write is kept, counted
// at once, and made by the retry in the background once the lock is gone; the player is told only
// when it lasts. Every kind of write goes the same way.
TEST_F(PlayerDataTest, WriteUnderAnotherProgramsLockIsKeptAndRetriedInTheBackground) {
    const auto clock = std::make_shared<ManualClock>();
    Scheduler::Register(clock);
    const auto unregister = [](void*) { Scheduler::Register(nullptr); };
    std::unique_ptr<void, decltype(unregister)> scope(clock.get(), unregister);
    Start();
    // Were the brief wait not used, the write would wait for the holder, which lets go only after a
    // long while: the solve would then be in the file at once, not kept.
    DatabaseService::BusyTimeoutMs = 60000;
    auto other = std::make_unique<SQLite::Database>(target.string(), SQLite::OPEN_READWRITE);
    other->exec("BEGIN IMMEDIATE");
    std::atomic<bool> released = false;
    std::thread holder([&] {
        for (int i = 0; i < 200 && !released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });

    const std::string position = DatabaseService::PositionOf(DatabaseService::GetRandom(1002).FEN->ToString());
    DatabaseService::SetProblemAsTried(1001);
    DatabaseService::SetProblemAsSolved(1002, true, true, false, position);
    DatabaseService::SetProblemAsTried(1001); // folds into the kept one
    EXPECT_TRUE(released == false) << "the writes did not wait for the holder";
    EXPECT_EQ(settings->PendingWrites().size(), 2u);
    EXPECT_EQ(DatabaseService::GetSolvedProblemsCount(1), 1) << "counted while kept";
    EXPECT_TRUE(alerts.empty()) << "a lock is not news yet";

    // Still held: the retries fail without a word until it lasts; then the player is told once.
    clock->Advance(HostDatabaseService::kFirstRetryMs);
    EXPECT_EQ(settings->PendingWrites().size(), 2u);
    EXPECT_TRUE(alerts.empty());
    clock->Advance(HostDatabaseService::kTellBusyMs + HostDatabaseService::kLongestRetryMs);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("It is kept"), std::string::npos) << alerts[0];

    other.reset();
    released = true;
    holder.join();
    clock->Advance(HostDatabaseService::kLongestRetryMs);
    EXPECT_TRUE(settings->PendingWrites().empty());
    EXPECT_EQ(SolvedIn(target), (Solved{{1002, true}}));
    EXPECT_EQ(FlagsIn(target).at(1001), Flags(0, -1, 0)) << "tried";
    EXPECT_EQ(clock->PendingCount(), 0u) << "no retry once all is written";
    EXPECT_EQ(alerts.size(), 1u);
}

// A problem renumbered under the running game (zodi-tool db renumber) is found by its position; one
// whose position no row holds any more is kept, not written onto whatever holds its Id now.
TEST_F(PlayerDataTest, WriteFindsARenumberedProblemByItsPosition) {
    Start();
    const std::map<int, std::string> before = Positions(target);
    const std::string moved = DatabaseService::PositionOf(before.at(1003));
    const std::string gone = DatabaseService::PositionOf(before.at(1004));
    // The tool's renumbering: 1003 is now 1002's row and the other way round; 1004's position is removed.
    Exec(target, R"(UPDATE "PgnRecord" SET "Id" = -1 WHERE "Id" = 1002;
                    UPDATE "PgnRecord" SET "Id" = 1002 WHERE "Id" = 1003;
                    UPDATE "PgnRecord" SET "Id" = 1003 WHERE "Id" = -1;
                    DELETE FROM "PgnRecord" WHERE "Id" = 1004;)");

    DatabaseService::SetProblemAsSolved(1003, true, true, false, moved);
    EXPECT_EQ(SolvedIn(target), (Solved{{1002, true}})) << "written where its position is now";

    DatabaseService::SetProblemAsSolved(1004, true, true, false, gone);
    EXPECT_EQ(SolvedIn(target), (Solved{{1002, true}}));
    ASSERT_EQ(settings->PendingWrites().size(), 1u);
    EXPECT_EQ(settings->PendingWrites()[0].Position, gone);
    // Kept over later writes, which it does not hold up, until a set holds its position again.
    DatabaseService::SetProblemAsSolved(1005, true, false);
    EXPECT_EQ(SolvedIn(target), (Solved{{1002, true}, {1005, false}}));
    EXPECT_EQ(settings->PendingWrites().size(), 1u);

    // Without a position an Id that no row has is a fault of the caller, as before.
    EXPECT_THROW(DatabaseService::SetProblemAsSolved(1004, true, true), InvalidOperationException);
}

// Files that are not regular files

TEST_F(PlayerDataTest, SettingsAndAnalyticsThatAreNotRegularFilesAreSkipped) {
    // Opening a pipe normally blocks until someone opens its other end, so code that opened these
    // paths without looking would hang the test.
    const struct {
        const char* Name;
        void (*Make)(const fs::path& path);
    } kinds[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        fs::remove_all(data);
        fs::create_directories(data);
        kind.Make(data / "settings.ini");
        kind.Make(data / "analytics.jsonl");

        HostSettings store(QString::fromStdString(data.string()));
        EXPECT_FALSE(store.Problem().isEmpty());
        // The value stays usable in memory for the run even though Save() has to report failure.
        store.Add("RateAccepted", "ok");
        EXPECT_TRUE(store.ContainsKey("RateAccepted"));
        EXPECT_FALSE(store.Save());

        AnalyticsTracker tracker(QString::fromStdString((data / "analytics.jsonl").string()));
        tracker.LogEvent("Solved", "MateIn2", "Problem1001", 0);
        EXPECT_FALSE(fs::is_regular_file(data / "analytics.jsonl"));
    }
}

// The program's own files are written as files of their own: a link in a file's place is replaced,
// never written through, whether it leads to a file, to nothing or to a folder.
TEST_F(PlayerDataTest, LinksInPlaceOfTheProgramsFilesAreReplacedNotWrittenThrough) {
    const struct {
        const char* Name;
        void (*Make)(const fs::path& elsewhere);
        const char* Target;
    } links[] = {
        {"to a file", [](const fs::path& e) { std::ofstream(e / "victim") << "mine"; }, "victim"},
        {"to nothing", [](const fs::path&) {}, "victim"},
        {"to a folder", [](const fs::path& e) { fs::create_directory(e / "folder"); }, "folder"},
    };
    const fs::path elsewhere = root / "elsewhere";
    for (const auto& link : links) {
        SCOPED_TRACE(link.Name);
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
        link.Make(elsewhere);
        const auto before = [&] { return fs::exists(elsewhere / link.Target) && fs::is_regular_file(elsewhere / link.Target) ? Bytes(elsewhere / link.Target) : std::string("-"); };
        const std::string was = before();
        const fs::path log = data / "analytics.jsonl", picture = data / "ScreenShot.png";
        for (const fs::path& own : {log, picture}) {
            fs::remove(own);
            fs::create_symlink(elsewhere / link.Target, own);
        }

        AnalyticsTracker tracker(QString::fromStdString(log.string()));
        tracker.LogEvent("Solved", "MateIn2", "Problem1001", 0);
        tracker.LogEvent("Solved", "MateIn2", "Problem1002", 0);
        EXPECT_TRUE(OwnFile::Replace(QString::fromStdString(picture.string()), "PNG").isEmpty());

        EXPECT_EQ(before(), was) << "the target is untouched";
        EXPECT_TRUE(fs::is_directory(elsewhere / "folder") || std::string(link.Target) != "folder");
        for (const fs::path& own : {log, picture})
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(own))) << own;
        const std::string lines = Bytes(log);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
        EXPECT_EQ(Bytes(picture), "PNG");
    }
}

// A settings lock left by a kill names no process and is cleared; one that someone holds is never
// waited for: the values are written with a later save.
TEST_F(PlayerDataTest, SettingsLocksAreNotWaitedFor) {
    const fs::path lockPath = data / "settings.ini.lock";
    {
        std::ofstream(lockPath).flush(); // empty: a kill between making and writing it
        HostSettings store(QString::fromStdString(data.string()));
        store.Add("RateAccepted", "ok");
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(fs::exists(lockPath));
    }
    {
        // Nameless but still held (a writer that has just made it): left alone, not waited for.
        std::ofstream(lockPath).flush();
        // The lock is taken through a separate descriptor, so the file is empty and yet in use.
        // This is the case that an empty leftover must be told apart from. LOCK_NB keeps the test
        // itself from waiting.
        const int held = ::open(lockPath.c_str(), O_RDWR);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        HostSettings store(QString::fromStdString(data.string()));
        store.Add("Links/SharedLink", "x");
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(fs::exists(lockPath));
        ::close(held);
        // The failed save must not have dropped the value: once the descriptor is closed, the same
        // store can clear the nameless lock and write.
        EXPECT_TRUE(store.Save());
    }
    {
        // A live writer's lock.
        auto writer = std::make_unique<QLockFile>(QString::fromStdString(lockPath.string()));
        ASSERT_TRUE(writer->tryLock(0));
        HostSettings store(QString::fromStdString(data.string()));
        store.Add("Progress/Other", "1");
        EXPECT_FALSE(store.Save());
        // Destroying the QLockFile releases the lock and removes its file, so the second save can
        // take it.
        writer.reset();
        EXPECT_TRUE(store.Save());
    }
    // A fresh store reads the value from disk, which shows that the later save really wrote it.
    EXPECT_EQ(HostSettings(QString::fromStdString(data.string())).Value("Progress/Other"), "1");
}

// A settings file of binary garbage is rewritten as settings; saving it is no failure.
TEST_F(PlayerDataTest, GarbledSettingsAreRewrittenAndSaidToBeSaved) {
    Start();
    DatabaseService::Initialise(nullptr);
    settings.reset();
    std::string garbage;
    for (int i = 0; i < 3000; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    std::ofstream(data / "settings.ini", std::ios::binary) << garbage;
    SetReadOnly(target, true);
    alerts.clear();

    Start();
    EXPECT_TRUE(alerts.empty()) << alerts.front(); // the settings keep what the file cannot
    DatabaseService::SetProblemAsSolved(1001, true, true);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("It is kept"), std::string::npos) << alerts[0];
    EXPECT_EQ(KeptSolves(HostSettings(QString::fromStdString(data.string()))), (std::vector<SolveMark>{{1001, true}}));
}

// A forged list of unsaved solves is read no further than there are problems.
TEST_F(PlayerDataTest, ForgedListOfUnsavedSolvesIsCut) {
    {
        std::ofstream out(data / "settings.ini");
        out << "[Progress]\nUnsavedSolves=\"";
        for (int i = 0; i < 1000000; ++i)
            out << (i ? "," : "") << (i < 3 ? 1001 + i : 9000000 + i) << (i == 1 ? ":0" : ":1");
        out << "\"\n";
    }
    const std::vector<SolveMark> read = KeptSolves(HostSettings(QString::fromStdString(data.string())));
    EXPECT_EQ(read.size(), 5u * 999u);
    ASSERT_GE(read.size(), 3u);
    EXPECT_EQ(std::vector<SolveMark>(read.begin(), read.begin() + 3),
              (std::vector<SolveMark>{{1001, true}, {1002, false}, {1003, true}}));
}

// A settings.ini that links elsewhere is written through only when the target is a settings file.
TEST_F(PlayerDataTest, LinkedSettingsAreWrittenOnlyIntoASettingsFile) {
    const struct {
        const char* Name;
        const char* Target;
        const char* Content; // null: no target
        bool WrittenThrough;
    } links[] = {
        {"notes", "notes.txt", "My notes\nbuy milk\n", false},
        {"settings elsewhere", "elsewhere.ini", "[General]\nRateAccepted=ok\r\n; a comment\n", true},
        {"empty file", "empty.conf", "", true},
        {"nothing", "missing.ini", nullptr, false},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.Name);
        fs::remove_all(data);
        fs::create_directories(data);
        if (link.Content)
            std::ofstream(data / link.Target, std::ios::binary) << link.Content;
        // The link target is relative, so it resolves inside the data folder next to the link.
        fs::create_symlink(link.Target, data / "settings.ini");

        HostSettings store(QString::fromStdString(data.string()));
        // A target that will not be written is reported as soon as the store opens, before any
        // save is tried.
        EXPECT_EQ(store.Problem().isEmpty(), link.WrittenThrough) << store.Problem().toStdString();
        store.Add("Progress/Mark", "7");
        EXPECT_EQ(store.Save(), link.WrittenThrough);
        EXPECT_TRUE(store.ContainsKey("Progress/Mark"));
        // Saving must not replace the link with a regular file, which would cut the player's
        // settings off from the place they chose.
        EXPECT_TRUE(fs::is_symlink(data / "settings.ini"));
        if (link.WrittenThrough)
            EXPECT_NE(Bytes(data / link.Target).find("Mark=7"), std::string::npos);
        else if (link.Content)
            EXPECT_EQ(Bytes(data / link.Target), link.Content);
        else
            EXPECT_FALSE(fs::exists(data / link.Target));
    }
}

// The 2500 events carry labels of over 1000 characters each, more than 2.5 MB in all, so the log
// has to roll over. What stays is the current file and one older one, both within the limit.
TEST_F(PlayerDataTest, AnalyticsLogKeepsOneOldFile) {
    AnalyticsTracker tracker(QString::fromStdString((data / "analytics.jsonl").string()));
    const std::string label(1000, 'x');
    for (int i = 0; i < 2500; ++i)
        tracker.LogEvent("Solved", "MateIn2", QString::fromStdString(label + std::to_string(i)), 0);
    EXPECT_LE(fs::file_size(data / "analytics.jsonl"), static_cast<std::uintmax_t>(AnalyticsTracker::MaxBytes));
    EXPECT_LE(fs::file_size(data / "analytics.jsonl.1"), static_cast<std::uintmax_t>(AnalyticsTracker::MaxBytes));
    // More than half full shows that the file was moved aside because it had grown, not at some
    // early point that would throw events away.
    EXPECT_GT(fs::file_size(data / "analytics.jsonl.1"), static_cast<std::uintmax_t>(AnalyticsTracker::MaxBytes) / 2);
    // The last event, number 2499, must be in the current file and not in the old one. The closing
    // quote shows that its label was written to the end.
    EXPECT_NE(Bytes(data / "analytics.jsonl").find(label + "2499\""), std::string::npos);
    // Exactly two entries in the folder: no second old file and no temporary one left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 2);
}

// First tries

TEST_F(PlayerDataTest, OlderCopyGainsTheFirstTryColumnAndKeepsItsFlags) {
    // A copy from before first tries and before the unaided mark: solved is all it knows.
    PlayedOn(asset, target,
             R"(ALTER TABLE "PgnRecord" DROP COLUMN "FirstTry"; ALTER TABLE "PgnRecord" DROP COLUMN "SolvedUnaided";)"
             R"(UPDATE "PgnRecord" SET "Solved" = ("Id" IN (1001, 1002, 2005)))");
    // Three rows, 1001, 1002 and 2005, each read as 1, -1, -1, because the two dropped columns
    // count as NULL.
    const auto before = FlagsIn(target);
    ASSERT_EQ(before.size(), 3u);

    // Read-only, it cannot take the column: its problems to retry are read all the same.
    SetReadOnly(target, true);
    Start();
    // A solve without a known first try counts as one to retry, so the three are listed even
    // though the file has no such column.
    EXPECT_EQ(DatabaseService::GetRetryCount(), 3);
    EXPECT_EQ(DatabaseService::GetRetryProblems(0, 18).front().Id, 1001);
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), 0);
    SetReadOnly(target, false);

    alerts.clear();
    Start();
    EXPECT_TRUE(alerts.empty());
    const std::map<int, Flags> upgraded = FlagsIn(target);
    // The new columns hold NULL, which FlagsIn reports as -1, the same as for a missing column. A
    // default of 0 would claim that the first try had failed, and this comparison would show it.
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
    // The try was recorded just before, and solving with the first-try mark still ends as 1. 1004
    // is tried and left unsolved, so its first try stays 0.
    DatabaseService::SetProblemAsSolved(1003, true, true, true);
    DatabaseService::SetProblemAsTried(1004);
    Start();
    auto expected = before;
    expected[1003] = {1, 1, 1};
    expected[1004] = {0, -1, 0};
    EXPECT_EQ(FlagsIn(target), expected);
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), 1);
    // 1001, 1002 and 2005 from before, and now 1004; 1003 was solved at the first try and is not
    // among them.
    EXPECT_EQ(DatabaseService::GetRetryCount(), 4);
}

TEST_F(PlayerDataTest, ReplacedCopyKeepsEveryFirstTry) {
    // Solved at the first try, solved, solved with the solution shown, tried, solved before first tries.
    std::string play;
    // One UPDATE is built for each state a problem can be in, for example setting the three
    // columns of 1010 to 0, NULL, 0. The Ids lie outside the five that the new set drops, so no
    // flag may be lost.
    for (const auto& [id, flags] : std::map<int, std::string>{
             {1007, "1, 1, 1"}, {1008, "1, 1, 0"}, {1009, "1, 0, 0"}, {1010, "0, NULL, 0"}, {2001, "1, 1, NULL"}})
        play += R"(UPDATE "PgnRecord" SET ("Solved", "SolvedUnaided", "FirstTry") = ()" + flags +
                ") WHERE \"Id\" = " + std::to_string(id) + ";";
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
        // The first replacement edits the asset itself, so it is copied afresh from the shipped
        // file in each round.
        fs::copy_file(ZODI_SHIPPED_DB, asset, fs::copy_options::overwrite_existing);
        Exec(asset, "PRAGMA user_version = 0");
        for (const auto& entry : fs::directory_iterator(data))
            fs::remove_all(entry.path());
        PlayedOn(asset, target, play);
        std::map<int, Flags> expected;
        // Worked out before the change, since the change may damage the target. With a shift of 5,
        // the flags of 1007 are expected at 1002, while 2001 in pack 2 stays where it is.
        for (const auto& [id, flags] : FlagsIn(target))
            expected[id / 1000 == 1 ? id - replacement.Shift : id] = flags;
        replacement.Change(asset, target);

        alerts.clear();
        Start();
        EXPECT_EQ(FlagsIn(target), expected);
        EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(1), 1);
        // The four others, 1008, 1009, 1010 and 2001 under their old Ids: whatever was tried or
        // solved without a known first-try solve is there to retry.
        EXPECT_EQ(DatabaseService::GetRetryCount(), 4);
    }
}

TEST_F(PlayerDataTest, WaitingSolveKeepsWhetherItWasAtTheFirstTry) {
    PlayedOn(asset, target, "SELECT 1");
    Start();
    SetReadOnly(target, true);
    EXPECT_NO_THROW(DatabaseService::SetProblemAsSolved(2003, true, true, true));
    EXPECT_NO_THROW(DatabaseService::SetProblemAsSolved(2004, true, true, false));
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(2), 1);
    EXPECT_EQ(KeptSolves(HostSettings(QString::fromStdString(data.string()))),
              (std::vector<SolveMark>{{2003, true, true}, {2004, true, false}}));

    // Still read-only at the next start: still counted from the settings store.
    Start();
    EXPECT_EQ(KeptSolves(*settings), (std::vector<SolveMark>{{2003, true, true}, {2004, true, false}}));
    EXPECT_EQ(DatabaseService::GetSolvedFirstTryCount(2), 1);
    EXPECT_EQ(DatabaseService::GetRetryCount(), 1) << "2004, solved but not at the first try";

    SetReadOnly(target, false);
    Start();
    EXPECT_TRUE(KeptSolves(*settings).empty());
    const auto flags = FlagsIn(target);
    EXPECT_EQ(flags.at(2003), Flags(1, 1, 1));
    EXPECT_EQ(flags.at(2004), Flags(1, 1, 0));
}

} // namespace
} // namespace zodi
