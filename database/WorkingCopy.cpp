/*
 * Moves a player's solves and history from one SQLite puzzle file to another, and checks, mends
 * and swaps such files. Salvage and SalvageProgress read what they can from a file, damaged or
 * not, into plain lists; CarryInto and CarryProgressInto write those lists into a fresh file,
 * whose rows they find by position first; Replace puts a fresh file in the place of the old. The
 * functions share no state but the files: each opens its own connection, and each one that changes
 * a database does so in one transaction.
 */
#include "database/WorkingCopy.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "database/HistoryTables.h"
#include "notation/PgnFenModel.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace zodi::WorkingCopy {

namespace {

namespace fs = std::filesystem;

// Problem Ids that a working copy can hold: packs 1 to 9, positions 1 to 999.
constexpr int kFirstId = 1001;
// Pack 1, position 1 is 1001 and pack 9, position 999 is 9999. Salvage looks up this range Id by
// Id when its scan breaks off, so a row outside it is found by the scan alone.
constexpr int kLastId = 9999;

// Without the create flag a missing file is an exception, not a new empty database.
SQLite::Database Open(const std::string& path) {
    // Read-write, so that SQLite rolls back a journal that a crash left behind.
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    // A lock held by another connection is waited for this long before a statement fails as busy.
    db.setBusyTimeout(DatabaseService::BusyTimeoutMs);
    return db;
}

std::vector<std::string> Columns(SQLite::Database& db, const std::string& table) {
    std::vector<std::string> names;
    SQLite::Statement info(db, "PRAGMA table_info(\"" + table + "\")");
    while (info.executeStep())
        names.push_back(info.getColumn("name").getString());
    return names;
}

// The sizes are compared first because std::equal takes no end for the second string and would
// read past a shorter one. The cast keeps tolower defined for bytes above 127.
bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

// SQLite keeps the primary code in the low byte of an extended one: 267 (a corrupt virtual table)
// & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(const SQLite::Exception& e) {
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

// Room a write leaves free at the least: a disk with less than this is full in practice.
constexpr std::uintmax_t kDiskMargin = 64 * 1024;

// Flushes a file, or a folder's entries (which makes a rename in it durable), to the disk; false when
// the disk refuses (errno tells why).
bool Sync([[maybe_unused]] const fs::path& path) {
#if !defined(_WIN32)
    // Read-only, since a folder cannot be opened for writing, and fsync accepts such a descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    // Nothing is flushed on Windows; the success lets KeepAside go on there.
    return true;
#endif
}

// Equal sizes come first: they spare reading files that differ, and keep the comparison below from
// running past the end of the second. A size that cannot be read counts as a difference.
bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::file_size(a, error) != fs::file_size(b, error) || error)
        return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(y));
}

// NULL, a number or a blob is unreadable without a parse; a text must get through both the parser
// and the analysis of its pieces without an exception.
bool Readable(const SQLite::Column& fen) {
    if (!fen.isText())
        return false;
    try {
        PgnFenModel position(fen.getString());
        position.AnalyzePieces();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs update, whose parameters are a value and an Id, for every (Id, value).
template <typename Value>
void UpdateEach(SQLite::Database& db, const char* update, const std::vector<std::pair<int, Value>>& rows) {
    SQLite::Statement statement(db, update);
    for (const auto& [id, value] : rows) {
        // SQLite refuses new values for a statement that has been stepped until it is reset.
        statement.reset();
        statement.bind(1, value);
        statement.bind(2, id);
        statement.exec();
    }
}

// Sets each pack's stored count to the number of its problem rows and returns how many packs were
// wrong. A pack that says 60 with 58 rows gets 58 and adds 1 to the result; a count that is not an
// integer, NULL included, is wrong too.
int RepairCounts(SQLite::Database& db) {
    SQLite::Statement counts(db, R"(SELECT "Id", "ProblemsCount", (SELECT count(*) FROM "PgnRecord" AS p)"
                                 R"( WHERE p."GroupId" = g."Id") FROM "GroupRecord" AS g)");
    // Gathered first and written after the scan, so that the query does not walk a table while it
    // changes. With no wrong count no update runs, which keeps the transaction in Repair a reading
    // one.
    std::vector<std::pair<int, int64_t>> wrong;
    while (counts.executeStep())
        if (!counts.getColumn(1).isInteger() || counts.getColumn(1).getInt64() != counts.getColumn(2).getInt64())
            wrong.emplace_back(counts.getColumn(0).getInt(), counts.getColumn(2).getInt64());
    UpdateEach(db, R"(UPDATE "GroupRecord" SET "ProblemsCount" = ? WHERE "Id" = ?)", wrong);
    return static_cast<int>(wrong.size());
}

} // namespace

// Gives the first damage found in words, or an empty string. Empty does not prove that the file
// could be opened: an error that is no sign of damage ends here as empty too.
std::string Damage(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return "not a file";
    try {
        SQLite::Database db = Open(path);
        // The quick form leaves out the comparison of indexes with their tables, which makes it
        // faster than integrity_check. Its first row is "ok" or the first problem, so one step is
        // enough.
        SQLite::Statement check(db, "PRAGMA quick_check");
        if (!check.executeStep())
            return "the integrity check gave no answer";
        if (const std::string result = check.getColumn(0).getString(); result != "ok")
            return result;
        // Only these columns are demanded. SolvedUnaided and FirstTry are left out, since Salvage
        // can read a table that lacks them.
        const struct {
            const char* Table;
            std::vector<std::string> Needed;
        } tables[] = {
            {"PgnRecord", {"Id", "GroupId", "Solved", "FEN", "Solution"}},
            {"GroupRecord", {"Id", "Name", "ProblemsCount"}},
        };
        for (const auto& table : tables) {
            const std::vector<std::string> present = Columns(db, table.Table);
            if (present.empty())
                return std::string("the table ") + table.Table + " is missing";
            for (const std::string& column : table.Needed)
                if (!Has(present, column))
                    return std::string("the column ") + table.Table + "." + column + " is missing";
        }
    } catch (const SQLite::Exception& e) {
        // A lock or a file that cannot be written is not damage.
        return IsDamage(e) ? e.what() : std::string();
    }
    return {};
}

// Collects the problems that are solved, have a first try on record or stand in also, the solves
// not yet in the file. Three passes feed the list: a full scan, single lookups if the scan broke
// off, and the marks whose rows were not read. Database errors do not leave the function; they
// only shorten the list.
std::vector<SolvedProblem> Salvage(const std::string& path, const std::vector<SolveMark>& also) {
    std::vector<SolvedProblem> solved;
    std::set<int> read;
    bool complete = false;
    try {
        SQLite::Database db = Open(path);
        // Read past a header that promises more pages than a truncated file holds.
        db.exec("PRAGMA writable_schema = ON");
        const std::vector<std::string> columns = Columns(db, "PgnRecord");
        const bool hasUnaided = Has(columns, "SolvedUnaided");
        const bool hasFirstTry = Has(columns, "FirstTry");
        // A column that the table lacks is selected as NULL, so the unaided flag is column 3 and
        // the first try column 4 in either case.
        const std::string select = std::string(R"(SELECT "Id", "FEN", "Solved", )") +
                                   (hasUnaided ? R"("SolvedUnaided")" : "NULL") + ", " +
                                   (hasFirstTry ? R"("FirstTry")" : "NULL") + R"( FROM "PgnRecord")";
        const auto take = [&](SQLite::Statement& row) {
            const int id = row.getColumn(0).getInt();
            // Noted before the early return below, so that an unsolved row is not looked up a
            // second time and a mark already joined to its row is not added again at the end.
            read.insert(id);
            const auto extra = std::find_if(also.begin(), also.end(), [id](const SolveMark& m) { return m.Id == id; });
            // Only the integer 1 counts as solved; NULL, a text or another number does not.
            const bool isSolved = row.getColumn(2).isInteger() && row.getColumn(2).getInt64() == 1;
            const SQLite::Column firstColumn = row.getColumn(4);
            std::optional<bool> firstTry;
            if (firstColumn.isInteger())
                firstTry = firstColumn.getInt64() == 1;
            if (!isSolved && extra == also.end() && !firstTry)
                return;
            // A solve from before the unaided column was the player's own.
            bool unaided = isSolved && (row.getColumn(3).isNull() || row.getColumn(3).getInt64() == 1);
            // A pending mark can raise a flag but not lower it. A row with FirstTry NULL and a
            // mark with FirstTry false gives false, no longer absent; a row with 1 stays true.
            if (extra != also.end()) {
                unaided = unaided || extra->Unaided;
                firstTry = extra->FirstTry || firstTry.value_or(false); // a solve ends the first try
            }
            // Without a text FEN the position stays empty, and CarryInto can then place the
            // problem by its Id alone.
            const SQLite::Column fen = row.getColumn(1);
            solved.push_back({id, fen.isText() ? DatabaseService::PositionOf(fen.getString()) : std::string(), unaided,
                              isSolved || extra != also.end(), firstTry});
        };
        try {
            SQLite::Statement all(db, select + R"( ORDER BY "Id")");
            while (all.executeStep())
                take(all);
            // Reached only when the scan ran out of rows without an exception; otherwise the
            // lookups below run.
            complete = true;
        } catch (const std::exception&) {
            // A damaged page ends the scan: look up the other Ids one by one, around it.
        }
        SQLite::Statement one(db, select + R"( WHERE "Id" = ?)");
        for (int id = kFirstId; id <= kLastId && !complete; ++id) {
            if (read.count(id))
                continue;
            // Caught inside the loop, so that a lookup that fails does not end the search for the
            // Ids after it.
            try {
                one.reset();
                one.bind(1, id);
                if (one.executeStep())
                    take(one);
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
        // Not a database at all, or the table is gone: nothing more can be read.
    }
    // Solves not yet written are known by Id even where the file cannot be read.
    for (const SolveMark& mark : also)
        if (!read.count(mark.Id))
            solved.push_back({mark.Id, std::string(), mark.Unaided, true, mark.FirstTry}); // a solve ends the first try
    return solved;
}

// Marks the salvaged solves and first tries in the fresh file. A row is found by its position,
// since a problem may have another Id in another set; the old Id is the fallback, and only if byId
// allows it.
CarryResult CarryInto(const std::string& fresh, const std::vector<SolvedProblem>& solved, bool byId) {
    SQLite::Database db = Open(fresh);
    // Must come before the transaction: SQLite does not let this setting change inside one.
    db.exec("PRAGMA synchronous = EXTRA");
    // Takes the write lock at once, so that another writer is met here and not halfway through the
    // updates.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    DatabaseService::CreateTables(db);

    // One position may belong to several rows; all of them get the mark.
    std::map<std::string, std::vector<int>> byPosition;
    std::set<int> ids;
    {
        SQLite::Statement rows(db, R"(SELECT "Id", "FEN" FROM "PgnRecord")");
        while (rows.executeStep()) {
            const int id = rows.getColumn(0).getInt();
            ids.insert(id);
            byPosition[DatabaseService::PositionOf(rows.getColumn(1).getString())].push_back(id);
        }
    }
    // Two old rows of one position leave it unaided if either was.
    SQLite::Statement mark(db, R"(UPDATE "PgnRecord" SET "SolvedUnaided" =)"
                               R"( CASE WHEN "Solved" = 1 AND "SolvedUnaided" = 1 THEN 1 ELSE ? END,)"
                               R"( "Solved" = 1 WHERE "Id" = ?)");
    // The first try as the better of the two: none, tried, solved at the first try.
    SQLite::Statement first(db,
                            R"(UPDATE "PgnRecord" SET "FirstTry" = max(coalesce("FirstTry", -1), ?) WHERE "Id" = ?)");
    CarryResult result;
    for (const SolvedProblem& problem : solved) {
        std::vector<int> targets;
        // An empty position is kept from matching, or a problem without a FEN could mark a row
        // that has none either.
        if (const auto found = byPosition.find(problem.Position);
            !problem.Position.empty() && found != byPosition.end())
            targets = found->second;
        else if (byId && ids.count(problem.Id))
            targets = {problem.Id};
        // Counts old problems, not rows: one solve that reaches two rows adds 1 to Carried. A
        // problem that was tried but not solved changes neither number.
        if (problem.Solved)
            ++(targets.empty() ? result.Lost : result.Carried);
        // Tried problems are listed here too, so this list can be longer than Lost.
        if (targets.empty())
            result.NotCarried.push_back(problem.Id);
        for (const int id : targets) {
            // SQL reads the row as it was before the update, so the CASE sees the old Solved.
            // Marks of 1 then 0 for one row leave 1, and so do 0 then 1; the order of the old rows
            // does not matter.
            if (problem.Solved) {
                mark.reset();
                mark.bind(1, problem.Unaided ? 1 : 0);
                mark.bind(2, id);
                mark.exec();
            }
            // NULL counts as -1, so a stored NULL with a new 0 becomes 0, and a stored 1 stays 1.
            // An absent first try writes nothing.
            if (problem.FirstTry) {
                first.reset();
                first.bind(1, *problem.FirstTry ? 1 : 0);
                first.bind(2, id);
                first.exec();
            }
        }
    }
    // An exception before this line rolls back the new tables and every mark together.
    transaction.commit();
    return result;
}

namespace {

// Reads every row of a history table by its Id, going on past a damaged page: after a failure the
// Ids just beyond it are looked up one by one, and the scan resumes after them.
template <typename Record>
void ReadAround(SQLite::Database& db, const char* table, const std::string& columns,
                Record (*read)(SQLite::Statement&), std::vector<Record>& into) {
    constexpr std::int64_t kProbe = 512;        // Ids looked up one by one past a failure
    constexpr std::int64_t kLastId = 1LL << 40; // no table holds more
    const std::string from = " FROM \"" + std::string(table) + "\"";
    // Starts after a given Id, so that the scan can take up again beyond a damaged stretch.
    SQLite::Statement scan(db, "SELECT " + columns + from + R"( WHERE "Id" > ? ORDER BY "Id")");
    SQLite::Statement one(db, "SELECT " + columns + from + R"( WHERE "Id" = ?)");
    std::int64_t last = 0;
    // Both limits end the loop on a file that keeps failing: after 1000 failures at most 512,000
    // Ids have been looked up singly.
    for (int failures = 0; failures < 1000 && last < kLastId;) {
        try {
            scan.reset();
            scan.bind(1, static_cast<int64_t>(last));
            while (scan.executeStep()) {
                // The Id has to be the last of the selected columns. It is noted before the row is
                // decoded, so a row whose decoding throws is passed over and not scanned again.
                last = scan.getColumn(scan.getColumnCount() - 1).getInt64();
                into.push_back(read(scan));
            }
            return;
        } catch (const std::exception&) {
            ++failures;
        }
        // If the last Id seen was 300, the Ids 301 to 812 are looked up and the scan goes on with
        // those above 812, so no row is added twice.
        const std::int64_t end = last + kProbe;
        for (std::int64_t id = last + 1; id <= end; ++id) {
            try {
                one.reset();
                one.bind(1, static_cast<int64_t>(id));
                if (one.executeStep())
                    into.push_back(read(one));
            } catch (const std::exception&) {
            }
        }
        // Moves on even when no lookup found a row, or the scan would meet the same page again.
        last = end;
    }
}

} // namespace

// Reads both history tables as far as they can be read, then fills in missing positions from the
// problem rows, because CarryProgressInto needs a position to follow a problem to a new Id. A
// missing table or a database error leaves its list short or empty.
PlayerProgress SalvageProgress(const std::string& path) {
    PlayerProgress progress;
    std::map<int, std::string> positions; // problem Id -> position, from the file's problem rows
    const auto positionOf = [&](SQLite::Database* db, int id) -> std::string {
        if (id == 0)
            return {};
        if (const auto known = positions.find(id); known != positions.end())
            return known->second;
        std::string position;
        if (db) {
            try {
                position = HistoryTables::PositionOfProblem(*db, id);
            } catch (const std::exception&) {
            }
        }
        // An empty answer is remembered too, so a problem whose row cannot be read is looked up
        // once, however many attempts name it.
        return positions[id] = position;
    };
    // Declared outside the try block, so that the connection outlives a failed read and can still
    // serve the position lookups below.
    std::optional<SQLite::Database> db;
    try {
        db.emplace(Open(path));
        db->exec("PRAGMA writable_schema = ON");
        if (HistoryTables::Exists(*db, HistoryTables::kAttempts))
            ReadAround(*db, HistoryTables::kAttempts, HistoryTables::AttemptColumns(), &HistoryTables::ReadAttempt,
                       progress.Attempts);
        if (HistoryTables::Exists(*db, HistoryTables::kRatings))
            ReadAround(*db, HistoryTables::kRatings, HistoryTables::RatingColumns(), &HistoryTables::ReadRating,
                       progress.Ratings);
    } catch (const std::exception&) {
        // Not a database, or its schema is unreadable: only what is kept elsewhere is left.
    }
    SQLite::Database* file = db ? &*db : nullptr;
    for (AttemptRecord& attempt : progress.Attempts)
        if (attempt.Position.empty())
            attempt.Position = positionOf(file, attempt.ProblemId);
    for (RatingRecord& rating : progress.Ratings)
        if (rating.Position.empty())
            rating.Position = positionOf(file, rating.ProblemId);
    return progress;
}

// Writes attempts and ratings into the fresh file, each under the Id its problem has there. As in
// CarryInto, the position decides first and the old Id only if byId is set.
void CarryProgressInto(const std::string& fresh, const PlayerProgress& progress, bool byId) {
    SQLite::Database db = Open(fresh);
    db.exec("PRAGMA synchronous = EXTRA");
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    DatabaseService::CreateTables(db);
    std::map<std::string, int> byPosition;
    std::set<int> ids;
    {
        SQLite::Statement rows(db, R"(SELECT "Id", "FEN" FROM "PgnRecord" ORDER BY "Id")");
        while (rows.executeStep()) {
            const int id = rows.getColumn(0).getInt();
            ids.insert(id);
            // A record can name just one problem, so the first row of a position wins: with rows
            // 1005 and 2010 the Id is 1005. The ORDER BY above makes that choice the same on each
            // run.
            byPosition.emplace(DatabaseService::PositionOf(rows.getColumn(1).getString()), id);
        }
    }
    // With no match the Id becomes 0, the mark of a problem that the set does not hold; the record
    // is written all the same and keeps its position.
    const auto idOf = [&](int id, const std::string& position) {
        if (const auto found = byPosition.find(position); !position.empty() && found != byPosition.end())
            return found->second;
        return byId && ids.count(id) ? id : 0;
    };
    // A copy, since its Id is rewritten and the caller's history must stay as it was.
    for (AttemptRecord attempt : progress.Attempts) {
        attempt.ProblemId = idOf(attempt.ProblemId, attempt.Position);
        HistoryTables::Write(db, attempt);
    }
    for (RatingRecord rating : progress.Ratings) {
        rating.ProblemId = idOf(rating.ProblemId, rating.Position);
        HistoryTables::Write(db, rating);
    }
    transaction.commit();
}

void CompleteSchema(const std::string& path) {
    SQLite::Database db = Open(path);
    db.exec("PRAGMA synchronous = EXTRA");
    // Deferred: a complete file is only read, so that a read-only one passes.
    SQLite::Transaction transaction(db);
    // Runs inside the transaction, so that a failure leaves the schema as it was and not half
    // extended.
    DatabaseService::CreateTables(db);
    transaction.commit();
}

// Mends pack counts, and unreadable FENs if a shipped file is there to take them from; the result
// says how many of each were changed. With an empty or missing shipped path only the counts are
// looked at.
RepairResult Repair(const std::string& path, const std::string& shipped) {
    SQLite::Database db = Open(path);
    db.exec("PRAGMA synchronous = EXTRA");
    const bool compare = !shipped.empty() && fs::is_regular_file(shipped);
    if (compare) {
        SQLite::Statement attach(db, "ATTACH DATABASE ? AS shipped");
        // Bound as a value, so a quote in the path needs no escaping.
        attach.bind(1, shipped);
        attach.exec();
    }
    // Deferred: a file with nothing to repair is only read, so that a read-only one passes.
    SQLite::Transaction transaction(db);
    RepairResult result;
    result.Counts = RepairCounts(db);
    if (compare) {
        // Only a FEN that is not the shipped one can be unreadable: the shipped file is checked when built.
        std::vector<std::pair<int, std::string>> mended;
        // IS NOT treats NULL as a value, so a row that lost its FEN is found; with <> the
        // comparison would be NULL and the row left out.
        SQLite::Statement rows(db, R"(SELECT w."Id", w."FEN", s."FEN" FROM main."PgnRecord" AS w)"
                                   R"( JOIN shipped."PgnRecord" AS s ON s."Id" = w."Id" WHERE w."FEN" IS NOT s."FEN")");
        while (rows.executeStep())
            if (!Readable(rows.getColumn(1)) && Readable(rows.getColumn(2)))
                mended.emplace_back(rows.getColumn(0).getInt(), rows.getColumn(2).getString());
        // Written after the scan, because these updates change the very column that the join
        // compares. A FEN that differs from the shipped one but can be read is left alone.
        UpdateEach(db, R"(UPDATE main."PgnRecord" SET "FEN" = ? WHERE "Id" = ?)", mended);
        result.Positions = static_cast<int>(mended.size());
    }
    transaction.commit();
    return result;
}

// Both paths must be on one file system, or the rename throws. The result of the flush is not
// used, as the new file is already in place by then.
void Replace(const std::string& fresh, const std::string& target) {
    fs::rename(fresh, target);
    Sync(fs::path(target).parent_path());
}

// Copies file into its own folder under a name made of stem, cause and stamp, and returns that
// name without the folder. For "a.db", cause "bad" and stamp "7" it is "a.bad-7.db". The source
// stays where it is, and one copy per cause is kept.
std::string KeepAside(const std::string& file, const std::string& cause, const std::string& stamp) {
    const fs::path source(file);
    const fs::path folder = source.parent_path();
    const std::string stem = source.extension() == ".db" ? source.stem().string() : source.filename().string();
    const std::string prefix = stem + "." + cause + "-";
    std::vector<fs::path> earlier;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        // Only whole copies count as earlier ones; a journal beside a copy ends in neither suffix
        // and is passed over here.
        if (name.ends_with(".db"))
            earlier.push_back(entry.path());
        else if (name.ends_with(".db.part"))
            fs::remove(entry.path()); // a copy that a kill cut short
    }
    // The same file kept aside before (a repair that failed): that copy serves.
    const auto same = std::find_if(earlier.begin(), earlier.end(), [&](const fs::path& p) { return SameBytes(p, source); });
    fs::path aside = same != earlier.end() ? *same : folder / (prefix + stamp + ".db");
    if (same == earlier.end()) {
        // A name already taken by another copy gets "-2", then "-3", so nothing is overwritten.
        for (int n = 2; fs::exists(aside); ++n)
            aside = folder / (prefix + stamp + "-" + std::to_string(n) + ".db");
        // Whole or not at all: a copy that fails leaves nothing behind.
        const fs::path part = aside.string() + ".part";
        std::error_code error;
        fs::copy_file(source, part, fs::copy_options::overwrite_existing, error);
        // The bytes are flushed before the rename, so that after a power cut the final name does
        // not stand for a file with missing contents.
        if (!error && !Sync(part))
            error = std::error_code(errno, std::generic_category());
        if (!error)
            fs::rename(part, aside, error);
        // The earlier copies are still there at this point, since they are deleted only after the
        // new one has its name.
        if (error) {
            fs::remove(part);
            throw std::runtime_error(WriteFailure(folder, fs::file_size(source), "a copy of " + source.filename().string(),
                                                  error.message()));
        }
    }
    for (const fs::path& other : earlier)
        if (other != aside) {
            fs::remove(other);
            // Its journal goes with it, or SQLite could take it for the journal of a later file of
            // that name.
            fs::remove(other.string() + "-journal");
        }
    Sync(folder);
    return aside.filename().string();
}

// Picks the words for a failed write: a disk without room, then a file size limit below the needed
// size, then the system's own error. It only builds the text; throwing or showing it is the
// caller's part.
std::string WriteFailure(const fs::path& folder, std::uintmax_t needed, const std::string& what,
                         const std::string& error) {
    const auto megabytes = [](std::uintmax_t bytes) {
        char size[32];
        std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
        return std::string(size);
    };
    std::error_code failed;
    const fs::space_info space = fs::space(folder, failed);
    // For 1,048,576 needed bytes the margin raises the demand to 1,114,112. If the free space
    // cannot be read, this case is skipped.
    if (!failed && space.available < needed + kDiskMargin)
        return "The disk is full: there is no room in " + folder.string() + " for " + what + " (" + megabytes(needed) +
               "). Free some space and start Zodi vi 2 again.";
#if !defined(_WIN32)
    // A file size limit (ulimit -f) is a full disk for this program.
    if (struct rlimit limit {}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                                limit.rlim_cur < needed)
        return "The disk is full for Zodi vi 2: there is no room in " + folder.string() + " for " + what + " (" +
               megabytes(needed) + "), since its files may grow to " + megabytes(limit.rlim_cur) +
               " at most (the file size limit, ulimit -f). Raise the limit and start Zodi vi 2 again.";
#endif
    return "Cannot write " + what + " in " + folder.string() + " (" + error + "). Check that the folder can be written.";
}

// Gives a message when the path is longer than SQLite can open, else an empty string, so that the
// user hears the cause and not a bare failure to open.
std::string PathTooLong(const std::string& path) {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    // The journal has the database's path plus 8 bytes and must fit as well: with a limit of 512 a
    // path of 504 bytes passes and one of 505 does not.
    const std::size_t most = (vfs ? static_cast<std::size_t>(vfs->mxPathname) : 512) - std::string_view("-journal").size();
    std::error_code error;
    // A relative path is measured in its full form; if that cannot be had, it is measured as
    // given.
    const fs::path absolute = fs::absolute(path, error);
    const std::size_t length = (error ? fs::path(path) : absolute).string().size();
    if (length <= most)
        return {};
    const std::string folder = fs::path(path).parent_path().string();
    return "The path of the data folder " + folder + " is too long: the puzzle database in it would have a path of " +
           std::to_string(length) + " bytes, and it can have at most " + std::to_string(most) +
           ". Start Zodi vi 2 with --data-dir and a folder with a shorter path, or move the data folder to one.";
}

// Tells whether another connection holds a lock that keeps readers out. One that is merely reading
// does not count, and an error other than a lock gives false.
bool InUse(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false; // opening a pipe would wait for a writer
    try {
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        // Opening alone takes no lock; reading the schema table does. No waiting time is set, so
        // the answer comes at once.
        db.exec(R"(SELECT count(*) FROM "sqlite_master")");
        return false;
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xff;
        return code == SQLITE_BUSY || code == SQLITE_LOCKED;
    }
}

} // namespace zodi::WorkingCopy
