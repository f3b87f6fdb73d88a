#include "database/DatabaseService.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string_view>
#include <unordered_set>

#include "core/Errors.h"

namespace zodi {

namespace {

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
};

constexpr ColumnDeclaration kGroupColumns[] = {
    {"Id", "integer primary key autoincrement not null"},
    {"Name", "varchar"},
    {"ProblemsCount", "integer"},
};

const char* const kDescription = "Zodi vi 2";

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Values as the records read them: NULL is zero, false or empty; a flag is true only for 1.
int ReadInt(const SQLite::Column& column) { return column.isNull() ? 0 : column.getInt(); }
bool ReadBool(const SQLite::Column& column) { return column.isInteger() && column.getInt64() == 1; }
std::string ReadText(const SQLite::Column& column) { return column.isNull() ? std::string() : column.getText(); }

PgnRecord ReadProblem(const SQLite::Statement& row) {
    PgnRecord record;
    // A solve recorded before the column existed (or in a file without it) was the player's own.
    bool unaidedKnown = false;
    for (int i = 0; i < row.getColumnCount(); ++i) {
        const std::string_view name = row.getColumnName(i);
        const SQLite::Column column = row.getColumn(i);
        if (SameName(name, "Id"))
            record.Id = ReadInt(column);
        else if (SameName(name, "GroupId"))
            record.GroupId = ReadInt(column);
        else if (SameName(name, "Solved"))
            record.Solved = ReadBool(column);
        else if (SameName(name, "FEN"))
            record.FEN = ReadText(column);
        else if (SameName(name, "Moves"))
            record.Moves = ReadInt(column);
        else if (SameName(name, "Description"))
            record.Description = ReadText(column);
        else if (SameName(name, "Solution"))
            record.Solution = ReadText(column);
        else if (SameName(name, "WhiteMoves"))
            record.WhiteMoves = ReadBool(column);
        else if (SameName(name, "PiecesCount"))
            record.PiecesCount = ReadInt(column);
        else if (SameName(name, "Validated") && !column.isNull())
            record.Validated = ReadBool(column);
        else if (SameName(name, "SolvedUnaided") && !column.isNull()) {
            record.SolvedUnaided = ReadBool(column);
            unaidedKnown = true;
        }
    }
    if (!unaidedKnown)
        record.SolvedUnaided = record.Solved;
    record.SolvedUnaided = record.SolvedUnaided && record.Solved;
    return record;
}

// Empty when the row has none of the origin columns.
std::optional<ProblemOrigin> ReadOrigin(const SQLite::Statement& row) {
    ProblemOrigin origin;
    bool found = false;
    for (int i = 0; i < row.getColumnCount(); ++i) {
        const std::string_view name = row.getColumnName(i);
        const SQLite::Column column = row.getColumn(i);
        std::string* text = SameName(name, "Composer")   ? &origin.Composer
                            : SameName(name, "Source")   ? &origin.Source
                            : SameName(name, "Year")     ? &origin.Year
                            : SameName(name, "PuzzleId") ? &origin.PuzzleId
                                                         : nullptr;
        if (text) {
            *text = ReadText(column);
            found = true;
        } else if (SameName(name, "Rating")) {
            origin.Rating = ReadInt(column);
            found = true;
        }
    }
    return found ? std::optional<ProblemOrigin>(origin) : std::nullopt;
}

GroupRecord ReadGroup(const SQLite::Statement& row) {
    GroupRecord record;
    for (int i = 0; i < row.getColumnCount(); ++i) {
        const std::string_view name = row.getColumnName(i);
        const SQLite::Column column = row.getColumn(i);
        if (SameName(name, "Id"))
            record.Id = ReadInt(column);
        else if (SameName(name, "Name"))
            record.Name = ReadText(column);
        else if (SameName(name, "ProblemsCount"))
            record.ProblemsCount = ReadInt(column);
    }
    return record;
}

void BindText(SQLite::Statement& statement, int index, const std::string& text) {
    if (text.empty())
        statement.bind(index);
    else
        statement.bind(index, text);
}

[[noreturn]] void NoMatch(const std::string& what) {
    throw InvalidOperationException("Sequence contains no matching element: " + what);
}

std::optional<GroupRecord> FindGroup(SQLite::Database& db, int groupId) {
    SQLite::Statement query(db, R"(SELECT * FROM "GroupRecord" WHERE "Id" = ? ORDER BY "Id" LIMIT 1)");
    query.bind(1, groupId);
    if (!query.executeStep())
        return std::nullopt;
    return ReadGroup(query);
}

GroupRecord FirstGroup(SQLite::Database& db, int groupId) {
    auto group = FindGroup(db, groupId);
    if (!group)
        NoMatch("no GroupRecord with Id " + std::to_string(groupId));
    return *group;
}

std::optional<GroupRecord> FindGroupByName(SQLite::Database& db, const std::string& name) {
    // Exact, case-sensitive comparison.
    SQLite::Statement query(db, R"(SELECT * FROM "GroupRecord" WHERE "Name" = ? COLLATE BINARY ORDER BY "Id" LIMIT 1)");
    query.bind(1, name);
    if (!query.executeStep())
        return std::nullopt;
    return ReadGroup(query);
}

std::optional<PgnRecord> FindProblem(SQLite::Database& db, int id) {
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "Id" = ? ORDER BY "Id" LIMIT 1)");
    query.bind(1, id);
    if (!query.executeStep())
        return std::nullopt;
    return ReadProblem(query);
}

PgnRecord FirstProblem(SQLite::Database& db, int id) {
    auto record = FindProblem(db, id);
    if (!record)
        NoMatch("no PgnRecord with Id " + std::to_string(id));
    return std::move(*record);
}

int CountProblems(SQLite::Database& db, int groupId) {
    SQLite::Statement query(db, R"(SELECT count(*) FROM "PgnRecord" WHERE "GroupId" = ?)");
    query.bind(1, groupId);
    query.executeStep();
    return query.getColumn(0).getInt();
}

PgnModel ToModel(const PgnRecord& record, std::string event) {
    PgnModel model;
    model.FEN.emplace(record.FEN);
    model.Event = std::move(event);
    model.Movetext = record.Solution;
    model.Id = record.Id;
    model.Solved = record.Solved;
    model.SolvedUnaided = record.SolvedUnaided;
    model.PiecesCount = record.PiecesCount;
    return model;
}

// An unsolved problem drawn uniformly: 0 <= r < count.
PgnRecord DrawUnsolved(SQLite::Database& db) {
    SQLite::Statement count(db, R"(SELECT count(*) FROM "PgnRecord" WHERE NOT "Solved")");
    count.executeStep();
    const int unsolved = count.getColumn(0).getInt();
    if (unsolved <= 0)
        throw ArgumentOutOfRangeException("count", std::to_string(unsolved), "No unsolved problem to draw from.");
    static std::mt19937 generator{std::random_device{}()};
    const int r = std::uniform_int_distribution<int>(0, unsolved - 1)(generator);

    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE NOT "Solved" ORDER BY "Id" LIMIT 1 OFFSET ?)");
    query.bind(1, r);
    if (!query.executeStep())
        throw ArgumentOutOfRangeException("index", std::to_string(r), "No unsolved problem at the drawn index.");
    return ReadProblem(query);
}

// The first four fields of a FEN: placement, side to move, castling, en passant.
std::string PositionKey(const std::string& fen) {
    std::istringstream fields(fen);
    std::string key, field;
    for (int i = 0; i < 4 && fields >> field; ++i)
        key += (i ? " " : "") + field;
    return key;
}

// Writes a solve over the row as it stands; an unaided solve stays unaided.
void WriteSolve(SQLite::Database& db, const PgnRecord& current, bool solved, bool unaided) {
    SQLite::Statement update(db, R"(UPDATE "PgnRecord" SET "Solved" = ?, "SolvedUnaided" = ? WHERE "Id" = ?)");
    update.bind(1, solved ? 1 : 0);
    if (solved)
        update.bind(2, unaided || current.SolvedUnaided ? 1 : 0);
    else
        update.bind(2); // no solve, no mark
    update.bind(3, current.Id);
    update.exec();
}

// Pending solves of rows that no longer exist are dropped.
void WriteSolves(SQLite::Database& db, const std::vector<SolveMark>& solves) {
    for (const SolveMark& solve : solves)
        if (const auto current = FindProblem(db, solve.Id))
            WriteSolve(db, *current, true, solve.Unaided);
}

const SolveMark* FindMark(const std::vector<SolveMark>& marks, int id) {
    const auto found = std::find_if(marks.begin(), marks.end(), [id](const SolveMark& m) { return m.Id == id; });
    return found == marks.end() ? nullptr : &*found;
}

void Overlay(PgnRecord& record, const std::vector<SolveMark>& pending) {
    if (const SolveMark* mark = FindMark(pending, record.Id)) {
        record.SolvedUnaided = record.SolvedUnaided || mark->Unaided;
        record.Solved = true;
    }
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
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "GroupId" = ? AND "Solved" = 1 AND )"
                                R"(typeof("Solved") = 'integer' ORDER BY "Id")");
    query.bind(1, groupId);
    while (query.executeStep()) {
        rows.push_back(ReadProblem(query));
        Overlay(rows.back(), pending);
    }
    SQLite::Statement one(db, R"(SELECT * FROM "PgnRecord" WHERE "Id" = ? AND "GroupId" = ?)");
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

std::vector<GroupRecord> AllGroups(SQLite::Database& db) {
    SQLite::Statement query(db, R"(SELECT * FROM "GroupRecord" ORDER BY "Id")");
    std::vector<GroupRecord> groups;
    while (query.executeStep())
        groups.push_back(ReadGroup(query));
    return groups;
}

void DeleteProblems(SQLite::Database& db, const std::vector<int64_t>& ids) {
    SQLite::Statement remove(db, R"(DELETE FROM "PgnRecord" WHERE "Id" = ?)");
    for (const int64_t id : ids) {
        remove.reset();
        remove.bind(1, id);
        remove.exec();
    }
}

// The problems of every pack in Id order, those of no pack, and the lowest Id in use (0 at most).
struct Membership {
    std::map<int, std::vector<int64_t>> Problems; // pack Id -> problem Ids
    std::vector<int64_t> Orphans;
    int64_t Lowest = 0;
};

Membership ReadMembership(SQLite::Database& db, const std::vector<GroupRecord>& groups) {
    Membership members;
    for (const GroupRecord& group : groups)
        members.Problems[group.Id];
    SQLite::Statement query(db, R"(SELECT "Id", "GroupId" FROM "PgnRecord" ORDER BY "Id")");
    while (query.executeStep()) {
        const int64_t id = query.getColumn(0).getInt64();
        const SQLite::Column groupId = query.getColumn(1);
        members.Lowest = std::min(members.Lowest, id);
        auto pack = groupId.isNull() ? members.Problems.end() : members.Problems.find(groupId.getInt());
        if (pack == members.Problems.end())
            members.Orphans.push_back(id);
        else
            pack->second.push_back(id);
    }
    return members;
}

// Rows keep every column; only "Id" changes. First each row moves below every Id in use, then to
// its place, so that no step collides with a row not yet moved.
void Renumber(SQLite::Database& db, const std::vector<std::pair<int64_t, int64_t>>& renumbering, int64_t lowest) {
    SQLite::Statement move(db, R"(UPDATE "PgnRecord" SET "Id" = ? WHERE "Id" = ?)");
    auto moveRow = [&](int64_t from, int64_t to) {
        move.reset();
        move.bind(1, to);
        move.bind(2, from);
        move.exec();
    };
    const int64_t parking = lowest - 1;
    for (std::size_t k = 0; k < renumbering.size(); ++k)
        moveRow(renumbering[k].first, parking - static_cast<int64_t>(k));
    for (std::size_t k = 0; k < renumbering.size(); ++k)
        moveRow(parking - static_cast<int64_t>(k), renumbering[k].second);
}

void CreateTable(SQLite::Database& db, const char* table, const auto& columns) {
    const std::string quoted = std::string("\"") + table + "\"";
    std::string create = "CREATE TABLE IF NOT EXISTS " + quoted + " (";
    for (std::size_t i = 0; i < std::size(columns); ++i)
        create += std::string(i ? ", " : "") + "\"" + columns[i].Name + "\" " + columns[i].Declaration;
    db.exec(create + ")");

    std::vector<std::string> present;
    SQLite::Statement info(db, "PRAGMA table_info(" + quoted + ")");
    while (info.executeStep())
        present.push_back(info.getColumn("name").getText());
    for (const ColumnDeclaration& column : columns) {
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

SQLite::Database DatabaseService::NewConnection(bool create) {
    const std::string path = GetPath();
    // A missing working copy is an error, not a new empty database.
    std::error_code error;
    if (!create && !std::filesystem::is_regular_file(path, error))
        throw std::runtime_error("Database file not found: " + path);
    SQLite::Database db(path, create ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READWRITE);
    // Another connection's lock is waited for instead of failing at once.
    db.setBusyTimeout(BusyTimeoutMs);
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
        query.bind(3, static_cast<int64_t>(paginationSize) * *pagination);
    }
    const std::vector<SolveMark> pending = _instance->PendingSolves();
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
    return static_cast<int>(SolvedRows(db, groupId, _instance->PendingSolves()).size());
}

int DatabaseService::GetSolvedUnaidedCount(int groupId) {
    SQLite::Database db = NewConnection();
    const std::vector<PgnRecord> rows = SolvedRows(db, groupId, _instance->PendingSolves());
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const PgnRecord& r) { return r.SolvedUnaided; }));
}

int DatabaseService::GetFirstUnsolvedPaginationIndex(int groupId, int paginationSize) {
    if (paginationSize <= 0)
        throw ArgumentOutOfRangeException("paginationSize", std::to_string(paginationSize),
                                          "The page size must be positive.");
    SQLite::Database db = NewConnection();
    const std::vector<SolveMark> pending = _instance->PendingSolves();
    SQLite::Statement query(db,
                            R"(SELECT "Id" FROM "PgnRecord" WHERE "GroupId" = ? AND "Solved" IS NOT 1 ORDER BY "Id")");
    query.bind(1, groupId);
    while (query.executeStep()) {
        const int id = query.getColumn(0).getInt();
        if (FindMark(pending, id))
            continue;
        return std::max(0, ProblemId::FromValue(id).Position - 1) / paginationSize;
    }
    return 0;
}

GroupRecord DatabaseService::GetGroup(int groupId) {
    SQLite::Database db = NewConnection();
    return FirstGroup(db, groupId);
}

void DatabaseService::SetProblemAsSolved(int id, bool solved, bool unaided) {
    (void)GetPath(); // a missing registration is a failure of its own, never kept
    const std::vector<SolveMark> pending = _instance->PendingSolves();
    try {
        SQLite::Database db = NewConnection();
        const PgnRecord record = FirstProblem(db, id);
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        WriteSolves(db, pending);
        WriteSolve(db, record, solved, unaided);
        transaction.commit();
    } catch (const InvalidOperationException&) {
        throw; // no such problem: nothing to keep
    } catch (const std::exception& e) {
        if (!solved || !_instance->KeepPending({id, unaided}, e))
            throw;
        return;
    }
    if (!pending.empty())
        _instance->PendingWritten();
}

bool DatabaseService::WritePendingSolves() {
    (void)GetPath();
    const std::vector<SolveMark> pending = _instance->PendingSolves();
    if (pending.empty())
        return true;
    try {
        SQLite::Database db = NewConnection();
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        WriteSolves(db, pending);
        transaction.commit();
    } catch (const std::exception&) {
        return false;
    }
    _instance->PendingWritten();
    return true;
}

PgnModel DatabaseService::GetRandom(std::optional<int> id) {
    SQLite::Database db = NewConnection();
    return PlayerModel(db, id ? FirstProblem(db, *id) : DrawUnsolved(db), _instance->PendingSolves());
}

std::optional<PgnModel> DatabaseService::FindProblem(int id) {
    SQLite::Database db = NewConnection();
    std::optional<PgnRecord> record = zodi::FindProblem(db, id);
    if (!record)
        return std::nullopt;
    return PlayerModel(db, std::move(*record), _instance->PendingSolves());
}

PgnModel DatabaseService::GetRandomUnsolved() {
    SQLite::Database db = NewConnection();
    const PgnRecord record = DrawUnsolved(db);
    const GroupRecord group = FirstGroup(db, record.GroupId);
    PgnModel model;
    model.FEN.emplace(record.FEN);
    model.Event = group.Name;
    model.Movetext = record.Solution;
    model.Id = record.Id;
    return model;
}

std::optional<ProblemOrigin> DatabaseService::GetProblemOrigin(int id) {
    SQLite::Database db = NewConnection();
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "Id" = ? LIMIT 1)");
    query.bind(1, id);
    if (!query.executeStep())
        return std::nullopt;
    return ReadOrigin(query);
}

// Maintenance

void DatabaseService::CreateIfNotExists() {
    SQLite::Database db = NewConnection(true);
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    CreateTables(db);
    transaction.commit();
}

void DatabaseService::CreateTables(SQLite::Database& db) {
    CreateTable(db, "PgnRecord", kProblemColumns);
    CreateTable(db, "GroupRecord", kGroupColumns);
}

std::string DatabaseService::PositionOf(const std::string& fen) { return PositionKey(fen); }

bool DatabaseService::CanWrite() {
    try {
        SQLite::Database db = NewConnection();
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        // A row written back unchanged, and rolled back: only a real write shows a read-only file.
        db.exec(R"(UPDATE "GroupRecord" SET "Id" = "Id" WHERE "Id" = (SELECT min("Id") FROM "GroupRecord"))");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DatabaseService::AddProblem(const std::string& groupName, const std::vector<PgnModel>& pgns,
                                 const std::vector<ProblemOrigin>* origins) {
    if (origins && origins->size() != pgns.size())
        throw InvalidArgumentException("AddProblem: " + std::to_string(origins->size()) + " origins for " +
                                           std::to_string(pgns.size()) + " problems",
                                       "origins");
    for (std::size_t i = 0; i < pgns.size(); ++i)
        if (!pgns[i].FEN)
            throw InvalidArgumentException("AddProblem: problem " + std::to_string(i + 1) + " has no FEN", "pgns");

    SQLite::Database db = NewConnection();
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);

    std::optional<GroupRecord> group = FindGroupByName(db, groupName);
    const int existing = group ? CountProblems(db, group->Id) : 0;
    if (static_cast<std::size_t>(existing) + pgns.size() > static_cast<std::size_t>(MaxProblemsPerGroup))
        throw InvalidOperationException("Pack '" + groupName + "' would hold " +
                                        std::to_string(existing + pgns.size()) + " problems; a pack holds at most " +
                                        std::to_string(MaxProblemsPerGroup));
    if (!group) {
        SQLite::Statement insert(db, R"(INSERT INTO "GroupRecord" ("Name", "ProblemsCount") VALUES (?, 0))");
        insert.bind(1, groupName);
        insert.exec();
        group = FindGroupByName(db, groupName);
    }

    std::string sql = R"(INSERT INTO "PgnRecord" ("GroupId", "Solved", "FEN", "Moves", "Description", "Solution",)"
                      R"( "WhiteMoves", "PiecesCount", "Validated")";
    sql += origins ? R"(, "Composer", "Source", "Year", "PuzzleId", "Rating") VALUES (?, 0, ?, 2, ?, ?, 1, ?, NULL,)"
                     R"( ?, ?, ?, ?, ?))"
                   : R"() VALUES (?, 0, ?, 2, ?, ?, 1, ?, NULL))";
    SQLite::Statement insert(db, sql);
    for (std::size_t i = 0; i < pgns.size(); ++i) {
        const PgnModel& model = pgns[i];
        insert.reset();
        insert.clearBindings();
        insert.bind(1, group->Id);
        insert.bind(2, model.FEN->Raw());
        insert.bind(3, kDescription);
        insert.bind(4, model.Movetext);
        insert.bind(5, model.PiecesCount);
        if (origins) {
            const ProblemOrigin& origin = (*origins)[i];
            BindText(insert, 6, origin.Composer);
            BindText(insert, 7, origin.Source);
            BindText(insert, 8, origin.Year);
            BindText(insert, 9, origin.PuzzleId);
            if (origin.Rating)
                insert.bind(10, origin.Rating);
        }
        insert.exec();
    }

    // The count is what the pack holds now, not the size of this batch.
    SQLite::Statement update(db, R"(UPDATE "GroupRecord" SET "ProblemsCount" = ? WHERE "Id" = ?)");
    update.bind(1, CountProblems(db, group->Id));
    update.bind(2, group->Id);
    update.exec();
    transaction.commit();
}

void DatabaseService::CleanUp() {
    SQLite::Database db = NewConnection();
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    std::vector<int64_t> repeats;
    {
        std::unordered_set<std::string> positions;
        SQLite::Statement query(db, R"(SELECT "Id", "FEN" FROM "PgnRecord" ORDER BY "Id")");
        while (query.executeStep())
            if (!positions.insert(PositionKey(ReadText(query.getColumn(1)))).second)
                repeats.push_back(query.getColumn(0).getInt64());
    }
    DeleteProblems(db, repeats);
    transaction.commit();
}

void DatabaseService::FixCountsAndIndexes() {
    SQLite::Database db = NewConnection();
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);

    const std::vector<GroupRecord> groups = AllGroups(db);
    Membership members = ReadMembership(db, groups);
    // Refuse before writing anything: ids past 999 would belong to the next pack.
    for (const GroupRecord& group : groups)
        if (members.Problems[group.Id].size() > static_cast<std::size_t>(MaxProblemsPerGroup))
            throw InvalidOperationException("Pack '" + group.Name + "' (Id " + std::to_string(group.Id) + ") holds " +
                                            std::to_string(members.Problems[group.Id].size()) +
                                            " problems; a pack holds at most " + std::to_string(MaxProblemsPerGroup));
    DeleteProblems(db, members.Orphans);

    std::vector<std::pair<int64_t, int64_t>> renumbering; // old Id, new Id
    for (const GroupRecord& group : groups) {
        const std::vector<int64_t>& ids = members.Problems[group.Id];
        for (std::size_t p = 0; p < ids.size(); ++p)
            renumbering.emplace_back(ids[p], ProblemId{group.Id, static_cast<int>(p) + 1}.Value());
    }
    Renumber(db, renumbering, members.Lowest);

    SQLite::Statement count(db, R"(UPDATE "GroupRecord" SET "ProblemsCount" = ? WHERE "Id" = ?)");
    for (const GroupRecord& group : groups) {
        count.reset();
        count.bind(1, static_cast<int64_t>(members.Problems[group.Id].size()));
        count.bind(2, group.Id);
        count.exec();
    }
    transaction.commit();
}

std::vector<PgnModel> DatabaseService::GetNonValidatedProblems() {
    SQLite::Database db = NewConnection();
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "Validated" IS NOT 1 ORDER BY "Id" ASC)");
    std::vector<PgnModel> problems;
    while (query.executeStep())
        problems.push_back(ToModel(ReadProblem(query), {}));
    return problems;
}

void DatabaseService::SetProblemAsValidated(int id, bool validated) {
    SQLite::Database db = NewConnection();
    const PgnRecord record = FirstProblem(db, id);
    SQLite::Statement update(db, R"(UPDATE "PgnRecord" SET "Validated" = ? WHERE "Id" = ?)");
    update.bind(1, validated ? 1 : 0);
    update.bind(2, record.Id);
    update.exec();
}

void DatabaseService::SetProblemsAsValidated(const std::vector<std::pair<int, bool>>& outcomes) {
    SQLite::Database db = NewConnection();
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    SQLite::Statement update(db, R"(UPDATE "PgnRecord" SET "Validated" = ? WHERE "Id" = ?)");
    for (const auto& [id, validated] : outcomes) {
        update.reset();
        update.bind(1, validated ? 1 : 0);
        update.bind(2, id);
        update.exec();
        if (db.getChanges() != 1)
            NoMatch("no PgnRecord with Id " + std::to_string(id));
    }
    transaction.commit();
}

std::vector<GroupRecord> DatabaseService::GetGroups() {
    SQLite::Database db = NewConnection();
    return AllGroups(db);
}

std::vector<PgnRecord> DatabaseService::GetProblemRecords() {
    SQLite::Database db = NewConnection();
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" ORDER BY "Id")");
    std::vector<PgnRecord> problems;
    while (query.executeStep())
        problems.push_back(ReadProblem(query));
    return problems;
}

} // namespace zodi
