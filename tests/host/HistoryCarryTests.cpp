// The player's history (attempts and ratings) on real files: carried through a damaged working copy,
// a new problem set (by position), a write that fails (kept in the settings) and a restart.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"
#include "database/WorkingCopy.h"
#include "presentation/host/HostDatabaseService.h"
#include "presentation/host/HostSettings.h"
#include "tests/host/DataFolderFixture.h"

namespace zodi {
namespace {

namespace fs = std::filesystem;

using test::Exec;

// Maps each Id to its position as PositionOf gives it, the form that Play stores with the history.
// Positions of rows and of attempts can therefore be compared directly.
std::map<int, std::string> Positions(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, R"(SELECT "Id", "FEN" FROM "PgnRecord")");
    std::map<int, std::string> positions;
    while (query.executeStep())
        positions[query.getColumn(0).getInt()] = DatabaseService::PositionOf(query.getColumn(1).getString());
    return positions;
}

// A file header write version above 2: SQLite refuses to write the file.
void SetReadOnly(const fs::path& file, bool readOnly) {
    // Opening for both input and output keeps the file's contents; output alone would empty it.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // Byte 18 of the SQLite header is the write version. The read version in byte 19 stays as it
    // is, so the file can still be read.
    out.seekp(18);
    out.put(readOnly ? 3 : 1);
}

// A leaf page of the attempts from the middle of their table, from 1 (SQLite's page statistics).
int AttemptLeaf(const fs::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    std::vector<int> leaves;
    SQLite::Statement pages(db, R"(SELECT "pageno" FROM "dbstat" WHERE "name" = 'AttemptRecord' AND)"
                                R"( "pagetype" = 'leaf' ORDER BY "path")");
    while (pages.executeStep())
        leaves.push_back(pages.getColumn(0).getInt());
    // With ten leaves or fewer the answer is 0, which the caller must refuse. With eleven it is
    // leaves[5], the sixth, and losing that one page costs about a tenth of the attempts or less.
    return leaves.size() > 10 ? leaves[leaves.size() / 2] : 0;
}

AttemptRecord Attempt(int id, std::int64_t started, AttemptOutcome outcome, std::string move) {
    // The position is left empty, so whoever stores the attempt has to find it from the Id. The
    // end lies 30,000 after the start, matching the duration.
    return {id, {}, started, started + 30'000, 30'000, outcome, std::move(move)};
}

// Whether the problem was won follows from the rating: 1480 counts as lost, 1510 as won.
RatingRecord Rating(int id, std::int64_t time, double rating) { return {id, {}, time, 1600, rating > 1500, rating, 200, 0.06}; }

// What identifies an attempt across files: its problem's position, start, outcome and first move.
using AttemptKey = std::tuple<std::string, std::int64_t, int, std::string>;

// Today's problem set, as the asset of a player who starts with it.
class HistoryCarryTest : public test::DataFolderTest {
protected:

    // Stands for a start of the program, and a second call in a test for a restart: the settings
    // are read anew from the data folder. The service must have its host before the kept writes
    // are made.
    void Start() {
        settings = std::make_shared<HostSettings>(QString::fromStdString(data.string()));
        auto host = std::make_shared<HostDatabaseService>(
            [this](const std::string&, const std::string& message, const std::string&) { alerts.push_back(message); },
            data.string(), assets.string(), settings);
        DatabaseService::Initialise(host);
        host->WriteKeptSolves();
    }

    // A year's worth of play in one transaction: ratings first, then attempts over the first problems
    // of each pack, so that the attempts fill the file's last pages.
    void Play(int attempts) {
        // Creates the working copy that the rows below are inserted into.
        Start();
        const std::map<int, std::string> positions = Positions(target);
        SQLite::Database db(target.string(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement rating(db, R"(INSERT INTO "RatingRecord" ("ProblemId", "Position", "Time", "ProblemRating",)"
                                     R"( "Won", "Rating", "Deviation", "Volatility") VALUES (?, ?, ?, 1600, 0, ?, 90, 0.06))");
        for (int i = 0; i < 40; ++i) {
            // Ids 1001 to 1040, one rating a day. The last has i = 39: problem 1040, rating 1500 -
            // 39 = 1461, which the tests look for.
            const int id = 1001 + i;
            // SQLite takes no new bindings on a statement that has been stepped until it is reset.
            rating.reset();
            rating.bind(1, id);
            rating.bind(2, positions.at(id));
            rating.bind(3, static_cast<int64_t>(kDay * i));
            rating.bind(4, 1500.0 - i);
            rating.exec();
        }
        SQLite::Statement attempt(db, R"(INSERT INTO "AttemptRecord" ("ProblemId", "Position", "Started", "Ended",)"
                                      R"( "Duration", "Outcome", "FirstMove") VALUES (?, ?, ?, ?, 1000, ?, 'Qh5'))");
        for (int i = 0; i < attempts; ++i) {
            // Packs take turns while the number within the pack runs to 40: i = 0 gives 1001, i =
            // 1 gives 2002, i = 5 gives 1006, i = 39 gives 5040. As 5 divides 40, the same forty
            // problems come round every forty attempts.
            const int id = (1 + i % 5) * 1000 + 1 + i % 40;
            attempt.reset();
            attempt.bind(1, id);
            attempt.bind(2, positions.at(id));
            // Starts lie a minute apart, so no two attempts share a key.
            attempt.bind(3, static_cast<int64_t>(kDay + i * 60'000LL));
            attempt.bind(4, static_cast<int64_t>(kDay + i * 60'000LL + 1000));
            attempt.bind(5, i % 4);
            attempt.exec();
        }
        // The service reads through a connection of its own and sees the rows only once they are
        // committed.
        transaction.commit();
        played.clear();
        for (const AttemptRecord& a : DatabaseService::GetAttempts())
            played.insert({a.Position, a.Started, static_cast<int>(a.Outcome), a.FirstMove});
        // A set merges equal keys, so a matching size shows that every attempt was stored and can
        // be told from the others.
        ASSERT_EQ(played.size(), static_cast<std::size_t>(attempts));
        // The service lets go of the file, so that a test can damage or replace it.
        DatabaseService::Initialise(nullptr);
    }

    // The attempts kept in the settings store.
    [[nodiscard]] std::size_t Kept() const {
        // Asks the settings of the latest Start. Kept writes of other kinds, such as solves, are
        // not counted.
        const std::vector<PendingWrite> writes = settings->PendingWrites();
        return static_cast<std::size_t>(std::count_if(writes.begin(), writes.end(),
                                                      [](const PendingWrite& w) { return w.Kind == "attempt"; }));
    }

    // The problem's Id is left out on purpose: a new set may renumber a problem, and its attempts
    // must still compare equal.
    static std::set<AttemptKey> Keys(const std::vector<AttemptRecord>& attempts) {
        std::set<AttemptKey> keys;
        for (const AttemptRecord& a : attempts)
            keys.insert({a.Position, a.Started, static_cast<int>(a.Outcome), a.FirstMove});
        return keys;
    }

    // Milliseconds in a day: 24 * 60 * 60 * 1000.
    static constexpr std::int64_t kDay = 86'400'000;
    std::shared_ptr<HostSettings> settings;
    // Messages gather over several starts until a test clears them.
    std::vector<std::string> alerts;
    std::set<AttemptKey> played;
};

TEST_F(HistoryCarryTest, DamagedCopyKeepsTheHistoryThatCanBeRead) {
    enum class Expect { All, Some };
    const struct {
        const char* Name;
        void (*Damage)(const fs::path& file);
        Expect Attempts;
    } kinds[] = {
        {"a page of attempts overwritten",
         [](const fs::path& f) {
             const int page = AttemptLeaf(f);
             ASSERT_GT(page, 0);
             // The connection is a temporary and closes at the end of this statement, before the
             // file is written to directly.
             const int size = SQLite::Database(f.string(), SQLite::OPEN_READONLY).execAndGet("PRAGMA page_size").getInt();
             std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
             // SQLite counts pages from 1, so with 4096-byte pages page 3 begins at byte 8192.
             out.seekp(static_cast<std::streamoff>(size) * (page - 1));
             // The whole page goes, its header too: 0x5a is no b-tree page type, so SQLite reports
             // the page as corrupt rather than reading wrong rows.
             out << std::string(size, '\x5a');
         },
         Expect::Some},
        {"pack table dropped",
         [](const fs::path& f) { Exec(f, R"(DROP TABLE "GroupRecord")"); }, Expect::All},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        // Each kind starts from an empty folder, or the history of the round before would be
        // carried into this one.
        fs::remove_all(data);
        fs::create_directories(data);
        alerts.clear();
        // Enough attempts to fill more than ten leaf pages, which AttemptLeaf needs.
        Play(3000);
        kind.Damage(target);

        Start();
        ASSERT_EQ(WorkingCopy::Damage(target.string()), "");
        const std::set<AttemptKey> recovered = Keys(DatabaseService::GetAttempts());
        // Recovery may lose attempts but must not make up or alter one.
        for (const AttemptKey& key : recovered)
            EXPECT_TRUE(played.count(key)) << std::get<1>(key);
        if (kind.Attempts == Expect::All)
            EXPECT_EQ(recovered, played);
        else {
            // Fewer than played shows that the damage did hit attempts; the next check asks for
            // more than 2700 of the 3000.
            EXPECT_LT(recovered.size(), played.size());
            EXPECT_GT(recovered.size(), played.size() * 9 / 10) << "only the damaged page is lost";
        }
        // Each under the Id its position has, and every rating with them.
        const std::map<int, std::string> positions = Positions(target);
        // An Id that the new copy lacks makes at() throw, which fails the test as well.
        for (const AttemptRecord& a : DatabaseService::GetAttempts())
            EXPECT_EQ(positions.at(a.ProblemId), a.Position);
        const std::vector<RatingRecord> ratings = DatabaseService::GetRatingHistory();
        ASSERT_EQ(ratings.size(), 40u);
        EXPECT_EQ(ratings.back().ProblemId, 1040);
        EXPECT_EQ(ratings.back().Rating, 1461);
    }
}

TEST_F(HistoryCarryTest, NewProblemSetTakesTheHistoryByPosition) {
    Play(200);
    // The next set: pack 1 loses its first five problems, so that every later Id of the pack moves.
    Exec(asset, R"(DELETE FROM "PgnRecord" WHERE "Id" BETWEEN 1001 AND 1005; PRAGMA user_version = 7)");
    // FixCountsAndIndexes works on the database the service holds, here the asset. It closes the
    // gap left by the deleted rows, so that 1006 becomes 1001.
    DatabaseService::Initialise(std::make_shared<FileDatabaseService>(asset.string()));
    DatabaseService::FixCountsAndIndexes();
    DatabaseService::Initialise(nullptr);

    Start();
    const std::vector<AttemptRecord> attempts = DatabaseService::GetAttempts();
    EXPECT_EQ(Keys(attempts), played) << "every attempt stays, for the days played and the time per problem";
    const std::map<int, std::string> positions = Positions(target);
    int gone = 0;
    for (const AttemptRecord& a : attempts) {
        // Id 0 marks an attempt whose position is not in the new set.
        if (a.ProblemId == 0)
            ++gone;
        else
            EXPECT_EQ(positions.at(a.ProblemId), a.Position);
    }
    // 200 attempts go five times round the forty problems. Of the deleted Ids only 1001 was
    // attempted, since numbers 2 to 5 fall to the other packs.
    EXPECT_EQ(gone, 5) << "the attempts at 1001 (every 40th), which the set no longer holds";
    const std::vector<RatingRecord> ratings = DatabaseService::GetRatingHistory();
    // Ratings of deleted problems stay too, so index 5 is still the one earned at 1006.
    ASSERT_EQ(ratings.size(), 40u);
    EXPECT_EQ(ratings[5].ProblemId, 1001) << "1006 is now 1001";
    EXPECT_EQ(ratings.back().Rating, 1461);
}

TEST_F(HistoryCarryTest, HistoryThatCannotBeWrittenIsKeptUntilItCan) {
    Start();
    DatabaseService::SaveAttempt(Attempt(2001, kDay, AttemptOutcome::Solved, "Nf3"), Rating(2001, kDay, 1480));
    SetReadOnly(target, true);

    // The attempt at 2002 goes on: begun, then solved at the first try.
    EXPECT_NO_THROW(DatabaseService::SaveAttempt(Attempt(2002, 2 * kDay, AttemptOutcome::Unsolved, "Qd1"),
                                                 Rating(2002, 2 * kDay, 1460)));
    // Same problem and same start as the save before, so both end as one attempt, and the rating
    // 1460 gives way to 1510.
    EXPECT_NO_THROW(DatabaseService::SaveAttempt(Attempt(2002, 2 * kDay, AttemptOutcome::FirstTry, "Qd1"),
                                                 Rating(2002, 2 * kDay, 1510)));
    ASSERT_EQ(alerts.size(), 1u);
    // Reads through the service, which joins the attempts in the file with those kept in the
    // settings.
    const auto seen = [] {
        std::vector<std::pair<int, AttemptOutcome>> attempts;
        for (const AttemptRecord& a : DatabaseService::GetAttempts())
            attempts.emplace_back(a.ProblemId, a.Outcome);
        return attempts;
    };
    const std::vector<std::pair<int, AttemptOutcome>> expected{{2001, AttemptOutcome::Solved},
                                                               {2002, AttemptOutcome::FirstTry}};
    EXPECT_EQ(seen(), expected);
    EXPECT_EQ(DatabaseService::GetRatingHistory().back().Rating, 1510);

    // Still read-only at the next start: kept, and read as before.
    Start();
    EXPECT_EQ(seen(), expected);
    EXPECT_EQ(Kept(), 1u) << "the attempt that went on is one write";
    // One rating from the file and one kept; the replaced 1460 is not among them.
    EXPECT_EQ(DatabaseService::GetRatingHistory().size(), 2u);

    SetReadOnly(target, false);
    // The file takes writes again, so this start moves the kept attempt and its rating into it.
    Start();
    EXPECT_EQ(Kept(), 0u);
    EXPECT_EQ(seen(), expected);
    const std::vector<AttemptRecord> attempts = DatabaseService::GetAttempts();
    EXPECT_EQ(attempts[1].Position, Positions(target).at(2002)) << "the position found when written";
    EXPECT_EQ(attempts[1].FirstMove, "Qd1");
    EXPECT_EQ(DatabaseService::GetRatingHistory().back().Rating, 1510);
    // Still two: moving the kept rating into the file did not double it.
    EXPECT_EQ(DatabaseService::GetRatingHistory().size(), 2u);

    // Kept history meets damage: written into the fresh copy with the rest.
    SetReadOnly(target, true);
    DatabaseService::SaveAttempt(Attempt(3001, 3 * kDay, AttemptOutcome::Helped, "Ra8"));
    // The service and the settings are dropped first, so the next start can take the attempt only
    // from what was stored.
    DatabaseService::Initialise(nullptr);
    settings.reset();
    {
        // The temporary stream closes at the end of the statement, so the text is on file before
        // Start opens it.
        std::ofstream(target, std::ios::trunc) << "this is not a database";
    }
    Start();
    const std::vector<AttemptRecord> after = DatabaseService::GetAttempts();
    // Attempts 2001 and 2002 were in the file alone by then; 3001 was still kept in the settings
    // and so survives.
    ASSERT_EQ(after.size(), 1u) << "the file's own are lost with it";
    EXPECT_EQ(after[0].ProblemId, 3001);
    EXPECT_EQ(after[0].Position, Positions(target).at(3001));
    EXPECT_EQ(Kept(), 0u);
}

} // namespace
} // namespace zodi
