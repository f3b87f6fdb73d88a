/*
 * Reads and writes the puzzle database through connections that live for one operation. Reads of
 * the player's progress lay the solves still kept by the registered instance over the stored rows,
 * so that they show before the file has them. A write of player data travels as a PendingWrite:
 * Write finds its row by Id or position, makes the older kept writes and then this one in one
 * transaction, and hands it to the instance when the file cannot take it. WritePending makes the
 * kept ones later through the same table of writers. Initialise has to come before anything that
 * opens a connection.
 */
#include "database/DatabaseService.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string_view>
#include <unordered_set>

#include "core/Errors.h"
#include "database/Rows.h"
#include "database/ProblemStanding.h"

namespace zodi {

namespace {

// CreateTable uses the name both to declare a column and to recognise one already there; the
// declaration is pasted unchanged into CREATE TABLE and ALTER TABLE.
struct ColumnDeclaration {
    const char* Name;
    const char* Declaration;
};

// Column order of the tables; the origin columns follow the problem's own.
constexpr ColumnDeclaration kProblemColumns[] = {
    {"Id", "integer primary key autoincrement not null"},
    {"GroupId", "integer"},
    {"Solved", "integer"},
    {"FEN", "varchar"},
    {"Moves", "integer"},
    {"Description", "varchar"},
    {"Solution", "varchar"},
    {"WhiteMoves", "integer"},
    {"PiecesCount", "integer"},
    {"Validated", "integer"},
    {"Composer", "varchar"},
    {"Source", "varchar"},
    {"Year", "varchar"},
    {"PuzzleId", "varchar"},
    {"Rating", "integer"},
    {"SolvedUnaided", "integer"},
    {"FirstTry", "integer"},
};

constexpr ColumnDeclaration kGroupColumns[] = {
    {"Id", "integer primary key autoincrement not null"},
    {"Name", "varchar"},
    {"ProblemsCount", "integer"},
};

// The player's history (PlayerRecords.h). Times in ms since 1970.
constexpr ColumnDeclaration kAttemptColumns[] = {
    {"Id", "integer primary key autoincrement not null"},
    {"ProblemId", "integer"},
    {"Position", "varchar"},
    {"Started", "integer"},
    {"Ended", "integer"},
    {"Duration", "integer"},
    {"Outcome", "integer"},
    {"FirstMove", "varchar"},
};

constexpr ColumnDeclaration kRatingColumns[] = {
    {"Id", "integer primary key autoincrement not null"},
    {"ProblemId", "integer"},
    {"Position", "varchar"},
    {"Time", "integer"},
    {"ProblemRating", "integer"},
    {"Won", "integer"},
    {"Rating", "real"},
    {"Deviation", "real"},
    {"Volatility", "real"},
};

using namespace Rows;

std::optional<GroupRecord> FindGroup(SQLite::Database& db, int groupId) {
    SQLite::Statement query(db, R"(SELECT * FROM "GroupRecord" WHERE "Id" = ? ORDER BY "Id" LIMIT 1)");
    query.bind(1, groupId);
    if (!query.executeStep())
        return std::nullopt;
    return ReadGroup(query);
}

// NoMatch has to throw: the optional is dereferenced right after it.
GroupRecord FirstGroup(SQLite::Database& db, int groupId) {
    auto group = FindGroup(db, groupId);
    if (!group)
        NoMatch("no GroupRecord with Id " + std::to_string(groupId));
    return *group;
}

// An unsolved problem drawn uniformly: 0 <= r < count.
PgnRecord DrawUnsolved(SQLite::Database& db) {
    // Both queries need the same condition, because r is an offset into the rows of the second:
    // with 3 unsolved problems r is 0, 1 or 2.
    SQLite::Statement count(db, R"(SELECT count(*) FROM "PgnRecord" WHERE NOT "Solved")");
    count.executeStep();
    const int unsolved = count.getColumn(0).getInt();
    if (unsolved <= 0)
        throw ArgumentOutOfRangeException("count", std::to_string(unsolved), "No unsolved problem to draw from.");
    static std::mt19937 generator{std::random_device{}()};
    const int r = std::uniform_int_distribution<int>(0, unsolved - 1)(generator);

    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE NOT "Solved" ORDER BY "Id" LIMIT 1 OFFSET ?)");
    query.bind(1, r);
    // The count and the draw are separate reads with no transaction around them, so another
    // connection can solve a problem in between and leave the offset past the last row.
    if (!query.executeStep())
        throw ArgumentOutOfRangeException("index", std::to_string(r), "No unsolved problem at the drawn index.");
    return ReadProblem(query);
}

std::optional<PgnRecord> FindProblem(SQLite::Database& db, int id) {
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "Id" = ? LIMIT 1)");
    query.bind(1, id);
    if (!query.executeStep())
        return std::nullopt;
    return ReadProblem(query);
}

// The first try after a solve: won by a first-try solve, kept by a later one, ended by any other.
std::optional<bool> FirstTryAfterSolve(const std::optional<bool>& current, bool firstTry) {
    // The result always holds a value: an untried problem (empty) solved at a later try becomes
    // false, while a stored true stays true whatever the new solve was.
    return firstTry || current.value_or(false);
}

// Writes a solve over the row as it stands; an unaided solve stays unaided.
void WriteSolve(SQLite::Database& db, const PgnRecord& current, bool solved, bool unaided, bool firstTry) {
    // The new marks are computed from current, so it must be read in the same transaction as this
    // update. A row stored as unaided and solved again with help gives false OR true, and stays 1.
    SQLite::Statement update(
        db, R"(UPDATE "PgnRecord" SET "Solved" = ?, "SolvedUnaided" = ?, "FirstTry" = ? WHERE "Id" = ?)");
    update.bind(1, solved ? 1 : 0);
    if (solved)
        update.bind(2, unaided || current.SolvedUnaided ? 1 : 0);
    else
        update.bind(2); // no solve, no mark
    // Taking a solve back takes its marks with it.
    const std::optional<bool> first = solved ? FirstTryAfterSolve(current.FirstTry, firstTry) : std::nullopt;
    if (first)
        update.bind(3, *first ? 1 : 0);
    else
        update.bind(3);
    update.bind(4, current.Id);
    update.exec();
}

// The row a write is about: the one with its Id while that holds its position, else the first with
// its position (a renumbered set). 0 for a write about no problem.
std::optional<int> Resolve(SQLite::Database& db, const PendingWrite& write) {
    // This 0 is a found result, not an empty one, so the callers still run the writer and pass it
    // 0 as the row.
    if (write.Id == 0 && write.Position.empty())
        return 0;
    // Without a position the Id alone decides. With one, a matching Id is not enough: if a write
    // names Id 12 and position P, but row 12 now holds Q and row 40 holds P, the test fails and
    // the scan below returns 40.
    if (const auto row = FindProblem(db, write.Id);
        row && (write.Position.empty() || PositionKey(row->FEN) == write.Position))
        return write.Id;
    if (write.Position.empty())
        return std::nullopt;
    // The key is worked out from each stored FEN in turn, so this reads the table up to the first
    // match. It runs only when the Id no longer leads to the position. The order makes the lowest
    // Id win when rows share a position.
    SQLite::Statement all(db, R"(SELECT "Id", "FEN" FROM "PgnRecord" ORDER BY "Id")");
    while (all.executeStep())
        if (all.getColumn(1).isText() && PositionKey(all.getColumn(1).getString()) == write.Position)
            return all.getColumn(0).getInt();
    return std::nullopt;
}

std::map<std::string, DatabaseService::Writer>& Writers();

// Makes the kept writes; returns those that stay kept: of a kind nobody writes here, or whose
// problem is not in the file (by position; one known by Id alone that no row has is dropped).
std::vector<PendingWrite> ApplyKept(SQLite::Database& db, const std::vector<PendingWrite>& kept) {
    // Nothing is committed here. An exception from a writer passes through to the caller, whose
    // transaction then rolls back the whole batch. The writes are made in the order they were
    // kept, so a later one sees what an earlier one changed.
    std::vector<PendingWrite> left;
    for (const PendingWrite& write : kept) {
        const auto writer = Writers().find(write.Kind);
        const std::optional<int> id = writer == Writers().end() ? std::nullopt : Resolve(db, write);
        if (id)
            writer->second.Apply(db, write, *id);
        else if (writer == Writers().end() || !write.Position.empty())
            left.push_back(write);
    }
    return left;
}

// The Id counts too, so two writes about one position made before and after a renumbering stay
// separate, and each finds its row through Resolve.
bool SameProblem(const PendingWrite& a, const PendingWrite& b) {
    return a.Kind == b.Kind && a.Id == b.Id && a.Position == b.Position;
}

const char* Bit(bool value) { return value ? "1" : "0"; }

// Built on the first call, so the table is ready whenever RegisterWriter is called, even during
// static initialisation. A kind registered again replaces its entry. The lambdas get an open
// connection and must leave the commit to the caller.
std::map<std::string, DatabaseService::Writer>& Writers() {
    static std::map<std::string, DatabaseService::Writer> writers = {
        {"solve",
         {[](SQLite::Database& db, const PendingWrite& w, int id) {
              WriteSolve(db, FirstProblem(db, id), true, w.Flag("unaided"), w.Flag("firstTry"));
          },
          [](PendingWrite& kept, const PendingWrite& later) {
              if (!SameProblem(kept, later))
                  return false;
              // Folding by OR gives the same marks as making both solves in turn with WriteSolve:
              // unaided 1, firstTry 0 followed by unaided 0, firstTry 1 becomes 1 and 1.
              kept.Fields["unaided"] = Bit(kept.Flag("unaided") || later.Flag("unaided"));
              kept.Fields["firstTry"] = Bit(kept.Flag("firstTry") || later.Flag("firstTry"));
              return true;
          }}},
        {"unsolve",
         {[](SQLite::Database& db, const PendingWrite&, int id) { WriteSolve(db, FirstProblem(db, id), false, false, false); },
          nullptr}},
        {"tried",
         {[](SQLite::Database& db, const PendingWrite&, int id) {
              // The IS NULL condition lets this take effect once: NULL becomes 0, but a 1 from a
              // first-try solve is left alone, even if this write arrives late. Repeating it
              // changes nothing, which is why a second one for the same problem can be folded
              // away.
              SQLite::Statement update(db, R"(UPDATE "PgnRecord" SET "FirstTry" = 0 WHERE "Id" = ? AND "FirstTry" IS NULL)");
              update.bind(1, id);
              update.exec();
          },
          [](PendingWrite& kept, const PendingWrite& later) { return SameProblem(kept, later); }}},
        {"attempt", DatabaseService::AttemptWriter()},
    };
    return writers;
}

// The pointer leads into marks and holds only while that vector is unchanged.
const SolveMark* FindMark(const std::vector<SolveMark>& marks, int id) {
    const auto found = std::find_if(marks.begin(), marks.end(), [id](const SolveMark& m) { return m.Id == id; });
    return found == marks.end() ? nullptr : &*found;
}

// Does to the record in memory what WriteSolve will do to the row, so a problem looks the same
// before and after its kept solve reaches the file. The two must change together.
void Overlay(PgnRecord& record, const std::vector<SolveMark>& pending) {
    if (const SolveMark* mark = FindMark(pending, record.Id)) {
        record.SolvedUnaided = record.SolvedUnaided || mark->Unaided;
        record.FirstTry = FirstTryAfterSolve(record.FirstTry, mark->FirstTry);
        record.Solved = true;
    }
}

bool HasColumn(SQLite::Database& db, const char* table, std::string_view column) {
    SQLite::Statement info(db, std::string("PRAGMA table_info(\"") + table + "\")");
    while (info.executeStep())
        if (SameName(info.getColumn("name").getText(), column))
            return true;
    return false;
}

// The problems to retry, stored and pending, in Id (pack) order. Only the rows with a solve or a try
// are read, and the pending ones; in a file without the first-try column (a read-only one that could
// not take it) only the solved ones, since a quoted name that is no column may be read as a text.
std::vector<PgnRecord> RetryRows(SQLite::Database& db, const std::vector<SolveMark>& pending) {
    std::vector<PgnRecord> rows;
    // Takes in each Id that was read, listed or not, so the loop over the pending solves skips the
    // rows that the main query covered and no problem is listed twice.
    std::unordered_set<int> read;
    const auto take = [&](SQLite::Statement& row) {
        PgnRecord record = ReadProblem(row);
        read.insert(record.Id);
        // The pending solve has to be laid on before the standing is judged, or the list would
        // follow the file and ignore solves not yet written.
        Overlay(record, pending);
        if (ToRetry(StandingOf(record.Solved, record.SolvedUnaided, record.FirstTry)))
            rows.push_back(std::move(record));
    };
    SQLite::Statement query(db, std::string(R"(SELECT * FROM "PgnRecord" WHERE "Solved" = 1)") +
                                    (HasColumn(db, "PgnRecord", "FirstTry") ? R"( OR "FirstTry" IS NOT NULL)" : ""));
    while (query.executeStep())
        take(query);
    SQLite::Statement one(db, R"(SELECT * FROM "PgnRecord" WHERE "Id" = ?)");
    for (const SolveMark& mark : pending) {
        if (read.count(mark.Id))
            continue;
        // SQLite refuses a new binding on a statement that has been stepped until it is reset.
        one.reset();
        one.bind(1, mark.Id);
        if (one.executeStep())
            take(one);
    }
    // The main query has no order and the pending rows come after it, so the pages of
    // GetRetryProblems depend on this sort.
    std::sort(rows.begin(), rows.end(), [](const PgnRecord& a, const PgnRecord& b) { return a.Id < b.Id; });
    return rows;
}

// A row as the player sees it: its pack's name as the event, the pending solves laid over it.
PgnModel PlayerModel(SQLite::Database& db, PgnRecord record, const std::vector<SolveMark>& pending) {
    Overlay(record, pending);
    const GroupRecord group = FirstGroup(db, record.GroupId);
    return ToModel(record, group.Name);
}

// The pack's solved problems as stored, with the pending solves on top.
// Only the stored solved rows and the pending ones are read: the counts come before the first frame.
std::vector<PgnRecord> SolvedRows(SQLite::Database& db, int groupId, const std::vector<SolveMark>& pending) {
    std::vector<PgnRecord> rows;
    // The typeof test leaves out a value that merely compares equal to 1, such as a real 1.0 in a
    // file whose column has no integer affinity.
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "GroupId" = ? AND "Solved" = 1 AND )"
                                R"(typeof("Solved") = 'integer' ORDER BY "Id")");
    query.bind(1, groupId);
    while (query.executeStep()) {
        rows.push_back(ReadProblem(query));
        Overlay(rows.back(), pending);
    }
    SQLite::Statement one(db, R"(SELECT * FROM "PgnRecord" WHERE "Id" = ? AND "GroupId" = ?)");
    // The lookup includes the GroupId, so a pending solve in another pack fetches no row. With 10
    // stored solves, and pending ones for one of those and for one other problem of the pack, the
    // result has 11 rows, not 12.
    for (const SolveMark& mark : pending) {
        if (std::any_of(rows.begin(), rows.end(), [&](const PgnRecord& r) { return r.Id == mark.Id; }))
            continue;
        one.reset();
        one.bind(1, mark.Id);
        one.bind(2, groupId);
        if (one.executeStep()) {
            rows.push_back(ReadProblem(one));
            Overlay(rows.back(), pending);
        }
    }
    std::sort(rows.begin(), rows.end(), [](const PgnRecord& a, const PgnRecord& b) { return a.Id < b.Id; });
    return rows;
}

void CreateTable(SQLite::Database& db, const char* table, const auto& columns) {
    const std::string quoted = std::string("\"") + table + "\"";
    std::string create = "CREATE TABLE IF NOT EXISTS " + quoted + " (";
    for (std::size_t i = 0; i < std::size(columns); ++i)
        create += std::string(i ? ", " : "") + "\"" + columns[i].Name + "\" " + columns[i].Declaration;
    db.exec(create + ")");

    // CREATE TABLE IF NOT EXISTS leaves an older table as it is, so the missing columns are found
    // and added here. Existing rows read NULL in them, and they stand at the end of the table
    // whatever their place in the declaration.
    std::vector<std::string> present;
    SQLite::Statement info(db, "PRAGMA table_info(" + quoted + ")");
    while (info.executeStep())
        present.push_back(info.getColumn("name").getText());
    for (const ColumnDeclaration& column : columns) {
        // SQLite cannot add a primary key column, nor a NOT NULL one without a default, so a new
        // entry in the column lists must be plain enough for ALTER TABLE.
        const bool has = std::any_of(present.begin(), present.end(),
                                     [&](const std::string& name) { return SameName(name, column.Name); });
        if (!has)
            db.exec("ALTER TABLE " + quoted + " ADD COLUMN \"" + column.Name + "\" " + column.Declaration);
    }
}

} // namespace

// Connection

void DatabaseService::Initialise(std::shared_ptr<DatabaseService> instance) { _instance = std::move(instance); }

std::string DatabaseService::GetPath() {
    if (!_instance)
        throw ArgumentNullException("_instance is null. DatabaseService not initialized.");
    return _instance->Path();
}

SQLite::Database DatabaseService::NewConnection(bool create, int waitMs) {
    const std::string path = GetPath();
    // A missing working copy is an error, not a new empty database.
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be examined is
    // reported as not found too.
    if (!create && !std::filesystem::is_regular_file(path, error))
        throw std::runtime_error("Database file not found: " + path);
    // For a write-protected file SQLite falls back to a read-only connection, so opening succeeds
    // and the first write fails.
    SQLite::Database db(path, create ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READWRITE);
    // Another connection's lock is waited for instead of failing at once.
    db.setBusyTimeout(waitMs < 0 ? BusyTimeoutMs : waitMs);
    // Durable commits: the rollback journal (SQLite's default, which the files keep) with
    // synchronous=EXTRA, which syncs the journal and the file and then the folder once the journal is
    // deleted, so that a committed solve survives a power cut.
    db.exec("PRAGMA synchronous = EXTRA");
    return db;
}

// Player-facing queries

std::vector<PgnModel> DatabaseService::GetGroupProblems(int groupId, std::optional<int> pagination,
                                                        int paginationSize) {
    SQLite::Database db = NewConnection();
    const GroupRecord group = FirstGroup(db, groupId);
    std::string sql = R"(SELECT * FROM "PgnRecord" WHERE "GroupId" = ? ORDER BY "Id" ASC)";
    if (pagination)
        sql += " LIMIT ? OFFSET ?";
    SQLite::Statement query(db, sql);
    query.bind(1, groupId);
    if (pagination) {
        query.bind(2, static_cast<int64_t>(paginationSize));
        // Widened to 64 bits before multiplying, so a large page number cannot overflow an int.
        // Page 3 of size 20 skips 60 rows and starts at the 61st.
        query.bind(3, static_cast<int64_t>(paginationSize) * *pagination);
    }
    // Fetched before the first row is read. Kept writes leave the list only after their commit, so
    // a solve written in between is seen in the list or in the file.
    const std::vector<SolveMark> pending = PendingSolves();
    std::vector<PgnModel> problems;
    while (query.executeStep()) {
        PgnRecord record = ReadProblem(query);
        Overlay(record, pending);
        problems.push_back(ToModel(record, group.Name));
    }
    return problems;
}

int DatabaseService::GetSolvedProblemsCount(int groupId) {
    SQLite::Database db = NewConnection();
    return static_cast<int>(SolvedRows(db, groupId, PendingSolves()).size());
}

int DatabaseService::GetSolvedUnaidedCount(int groupId) {
    SQLite::Database db = NewConnection();
    // Counted here rather than in SQL, because a pending solve can set the mark on a row that the
    // file still holds without it.
    const std::vector<PgnRecord> rows = SolvedRows(db, groupId, PendingSolves());
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const PgnRecord& r) { return r.SolvedUnaided; }));
}

int DatabaseService::GetSolvedFirstTryCount(int groupId) {
    SQLite::Database db = NewConnection();
    const std::vector<PgnRecord> rows = SolvedRows(db, groupId, PendingSolves());
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const PgnRecord& r) { return r.FirstTry.value_or(false); }));
}

std::vector<PgnModel> DatabaseService::GetRetryProblems(std::optional<int> pagination, int paginationSize) {
    SQLite::Database db = NewConnection();
    const std::vector<PgnRecord> rows = RetryRows(db, PendingSolves());
    std::size_t first = 0;
    std::size_t end = rows.size();
    if (pagination) {
        const auto size = static_cast<std::size_t>(std::max(0, paginationSize));
        // Negative sizes and pages count as 0, and both ends stop at the row count. With 45 rows
        // and size 20, page 2 covers 40 to 45 and page 3 is empty.
        first = std::min(rows.size(), size * static_cast<std::size_t>(std::max(0, *pagination)));
        end = std::min(rows.size(), first + size);
    }
    std::map<int, std::string> packNames;
    for (const GroupRecord& group : AllGroups(db))
        packNames.emplace(group.Id, group.Name);
    std::vector<PgnModel> problems;
    for (std::size_t i = first; i < end; ++i) {
        // A GroupId without a pack gives an empty event name here, while PlayerModel ends in
        // NoMatch for it.
        const auto pack = packNames.find(rows[i].GroupId);
        problems.push_back(ToModel(rows[i], pack == packNames.end() ? std::string() : pack->second));
    }
    return problems;
}

int DatabaseService::GetRetryCount() {
    SQLite::Database db = NewConnection();
    return static_cast<int>(RetryRows(db, PendingSolves()).size());
}

int DatabaseService::GetFirstUnsolvedPaginationIndex(int groupId, int paginationSize) {
    if (paginationSize <= 0)
        throw ArgumentOutOfRangeException("paginationSize", std::to_string(paginationSize),
                                          "The page size must be positive.");
    SQLite::Database db = NewConnection();
    const std::vector<SolveMark> pending = PendingSolves();
    // IS NOT 1 also finds rows whose Solved is NULL, which a plain comparison would pass over.
    SQLite::Statement query(db,
                            R"(SELECT "Id" FROM "PgnRecord" WHERE "GroupId" = ? AND "Solved" IS NOT 1 ORDER BY "Id")");
    query.bind(1, groupId);
    while (query.executeStep()) {
        const int id = query.getColumn(0).getInt();
        if (FindMark(pending, id))
            continue;
        // The page comes from the position inside the Id, not from counting rows, so it agrees
        // with GetGroupProblems as long as the pack is numbered from 1 without gaps. Position 41
        // with size 20 gives 40 / 20 = page 2.
        return std::max(0, ProblemId::FromValue(id).Position - 1) / paginationSize;
    }
    return 0;
}

GroupRecord DatabaseService::GetGroup(int groupId) {
    SQLite::Database db = NewConnection();
    return FirstGroup(db, groupId);
}

int DatabaseService::GetProblemsCount(int groupId) {
    SQLite::Database db = NewConnection();
    return CountProblems(db, groupId);
}

void DatabaseService::SetProblemAsSolved(int id, bool solved, bool unaided, bool firstTry,
                                         const std::string& position) {
    if (solved)
        Write({"solve", id, position, {{"unaided", Bit(unaided)}, {"firstTry", Bit(firstTry)}}});
    else
        Write({"unsolve", id, position, {}}, /*keep=*/false);
}

void DatabaseService::SetProblemAsTried(int id, const std::string& position) { Write({"tried", id, position, {}}); }

// Player writes

void DatabaseService::RegisterWriter(const std::string& kind, Writer writer) { Writers()[kind] = std::move(writer); }

bool DatabaseService::Write(const PendingWrite& write, bool keep) {
    (void)GetPath(); // a missing registration is a failure of its own, never kept
    const auto writer = Writers().find(write.Kind);
    if (writer == Writers().end())
        throw InvalidOperationException("No writer for writes of the kind " + write.Kind);
    const std::vector<PendingWrite> kept = _instance->KeptWrites();
    std::vector<PendingWrite> left;
    bool moved = false;
    try {
        SQLite::Database db = NewConnection(false, WriteWaitMs);
        // The lock first: a renumbering cannot move the row between finding and writing it.
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        const std::optional<int> id = Resolve(db, write);
        // A write with a position that may be kept goes on without a row, so that the older kept
        // writes are still made in this transaction.
        if (!id && (write.Position.empty() || !keep))
            NoMatch("no PgnRecord with Id " + std::to_string(write.Id) +
                    (write.Position.empty() ? "" : " or with its position"));
        // The kept writes are older and must go first: a kept solve followed by this unsolve has
        // to end unsolved, and the other order would bring the solve back.
        left = ApplyKept(db, kept);
        if (id)
            writer->second.Apply(db, write, *id);
        moved = !id;
        transaction.commit();
    } catch (const InvalidOperationException&) {
        // This handler must stand before the general one, which would keep a write that can never
        // find its problem.
        throw; // no such problem: nothing to keep
    } catch (const std::exception& e) {
        // The transaction has already rolled back, so the older kept writes are not in the file
        // either and their list is left as it was.
        if (!keep || !_instance->KeepPending(write, e))
            throw;
        return false;
    }
    // Reported only after the commit, so a failure before it cannot remove a write that the file
    // does not hold.
    if (!kept.empty())
        _instance->PendingWritten(left);
    // Has to follow PendingWritten: left does not contain this write, so keeping it first would
    // let that call drop it again.
    if (moved) {
        // Renumbered away under the running game: kept until a problem set holds the position again.
        _instance->KeepPending(write, InvalidOperationException("problem " + std::to_string(write.Id) +
                                                                " has moved: no problem of the puzzle database "
                                                                "holds its position now"));
        return false;
    }
    return true;
}

std::optional<std::string> DatabaseService::WritePending(int waitMs) {
    (void)GetPath();
    const std::vector<PendingWrite> kept = _instance->KeptWrites();
    if (kept.empty())
        return std::nullopt;
    std::vector<PendingWrite> left;
    try {
        SQLite::Database db = NewConnection(false, waitMs);
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        // All or nothing: if one write throws, none is in the file, the list stays whole and the
        // message goes to the caller.
        left = ApplyKept(db, kept);
        transaction.commit();
    } catch (const std::exception& e) {
        return e.what();
    }
    // What is left waits for its problem, not for the file.
    if (left != kept)
        _instance->PendingWritten(std::move(left));
    // Empty also when some writes still wait for their problem, so it does not mean that the kept
    // list is empty.
    return std::nullopt;
}

std::vector<PendingWrite> DatabaseService::PendingWrites(const std::string& kind) {
    // Without an instance the result is empty instead of an error. KeptWrites returns by value, so
    // moving out of its elements leaves the instance's own list intact.
    std::vector<PendingWrite> writes;
    if (_instance)
        for (PendingWrite& write : _instance->KeptWrites())
            if (write.Kind == kind)
                writes.push_back(std::move(write));
    return writes;
}

bool DatabaseService::IsBusy(const std::exception& error) {
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    // The low byte is SQLite's primary code, so extended codes count as well: 261 (busy during
    // recovery) & 0xff is 5, SQLITE_BUSY. An error of another type gives 0 and so false.
    const int code = sqlite ? sqlite->getErrorCode() & 0xff : 0;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool DatabaseService::Merge(PendingWrite& kept, const PendingWrite& later) {
    const auto writer = Writers().find(later.Kind);
    // The test of the writer's Merge is needed for kinds such as "unsolve" that have none, since
    // calling an empty std::function throws.
    return kept.Kind == later.Kind && writer != Writers().end() && writer->second.Merge &&
           writer->second.Merge(kept, later);
}

std::vector<SolveMark> DatabaseService::SolvesOf(const std::vector<PendingWrite>& writes) {
    std::vector<SolveMark> marks;
    for (const PendingWrite& write : writes) {
        if (write.Kind != "solve")
            continue;
        const SolveMark mark{write.Id, write.Flag("unaided"), write.Flag("firstTry")};
        // Kept solves can share an Id without having been folded, for instance when only one of
        // them carries a position. Joining them leaves one mark for each Id.
        const auto same = std::find_if(marks.begin(), marks.end(), [&](const SolveMark& m) { return m.Id == mark.Id; });
        if (same == marks.end()) {
            marks.push_back(mark);
        } else {
            same->Unaided = same->Unaided || mark.Unaided;
            same->FirstTry = same->FirstTry || mark.FirstTry;
        }
    }
    return marks;
}

// Needs a registered instance. The callers open their connection first, which throws when there is
// none.
std::vector<SolveMark> DatabaseService::PendingSolves() { return SolvesOf(_instance->KeptWrites()); }

PgnModel DatabaseService::GetRandom(std::optional<int> id) {
    SQLite::Database db = NewConnection();
    return PlayerModel(db, id ? FirstProblem(db, *id) : DrawUnsolved(db), PendingSolves());
}

std::optional<PgnModel> DatabaseService::FindProblem(int id) {
    SQLite::Database db = NewConnection();
    // The qualifier is needed, because inside the class the plain name finds this member and hides
    // the free function.
    std::optional<PgnRecord> record = zodi::FindProblem(db, id);
    if (!record)
        return std::nullopt;
    return PlayerModel(db, std::move(*record), PendingSolves());
}

PgnModel DatabaseService::GetRandomUnsolved() {
    SQLite::Database db = NewConnection();
    const PgnRecord record = DrawUnsolved(db);
    const GroupRecord group = FirstGroup(db, record.GroupId);
    // Only these four fields are set; the others keep the defaults of PgnModel, unlike in
    // GetRandom, which goes through ToModel.
    PgnModel model;
    model.FEN.emplace(record.FEN);
    model.Event = group.Name;
    model.Movetext = record.Solution;
    model.Id = record.Id;
    return model;
}

std::optional<ProblemOrigin> DatabaseService::GetProblemOrigin(int id) {
    SQLite::Database db = NewConnection();
    // Selects every column instead of naming the origin ones, which a file may lack; ReadOrigin
    // works with what the row has.
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "Id" = ? LIMIT 1)");
    query.bind(1, id);
    if (!query.executeStep())
        return std::nullopt;
    return ReadOrigin(query);
}

// Tables

void DatabaseService::CreateIfNotExists() {
    SQLite::Database db = NewConnection(true);
    // IMMEDIATE takes the write lock at once, so two programs starting together set up the tables
    // one after the other, and a failure part way leaves none of the changes.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    CreateTables(db);
    transaction.commit();
}

// Starts no transaction of its own, so the caller decides what the changes are committed with.
void DatabaseService::CreateTables(SQLite::Database& db) {
    CreateTable(db, "PgnRecord", kProblemColumns);
    CreateTable(db, "GroupRecord", kGroupColumns);
    CreateTable(db, "AttemptRecord", kAttemptColumns);
    CreateTable(db, "RatingRecord", kRatingColumns);
}

std::string DatabaseService::PositionOf(const std::string& fen) { return PositionKey(fen); }

bool DatabaseService::CanWrite() {
    try {
        SQLite::Database db = NewConnection();
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        // A row written back unchanged, and rolled back: only a real write shows a read-only file.
        db.exec(R"(UPDATE "GroupRecord" SET "Id" = "Id" WHERE "Id" = (SELECT min("Id") FROM "GroupRecord"))");
        // Nothing commits, so the destructor of the transaction undoes the update.
        return true;
    } catch (const std::exception&) {
        // A missing file, or a lock held longer than BusyTimeoutMs, gives false just as a
        // read-only file does.
        return false;
    }
}

} // namespace zodi
