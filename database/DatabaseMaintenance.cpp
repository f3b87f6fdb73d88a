// The maintenance operations of DatabaseService: importing problems into a pack, removing repeated
// positions, renumbering and recounting, and the validation flags. Only the tools call them.

#include "database/DatabaseService.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <unordered_set>

#include "core/Errors.h"
#include "database/Rows.h"

namespace zodi {

namespace {

using namespace Rows;

const char* const kDescription = "Zodi vi 2";

// Empty text is stored as NULL, because the one-argument bind writes a null. An unknown composer
// or year therefore looks the same as in a row imported without origins.
void BindText(SQLite::Statement& statement, int index, const std::string& text) {
    if (text.empty())
        statement.bind(index);
    else
        statement.bind(index, text);
}

// Gives nullopt when no pack has the name. Should two packs share a name, the one with the lower
// Id is returned, so repeated imports land in the same pack.
std::optional<GroupRecord> FindGroupByName(SQLite::Database& db, const std::string& name) {
    // Exact, case-sensitive comparison.
    SQLite::Statement query(db, R"(SELECT * FROM "GroupRecord" WHERE "Name" = ? COLLATE BINARY ORDER BY "Id" LIMIT 1)");
    query.bind(1, name);
    if (!query.executeStep())
        return std::nullopt;
    return ReadGroup(query);
}

// Runs inside the caller's transaction and opens none of its own, so the deletions stand or fall
// with the caller's other steps. An empty list deletes nothing.
void DeleteProblems(SQLite::Database& db, const std::vector<int64_t>& ids) {
    SQLite::Statement remove(db, R"(DELETE FROM "PgnRecord" WHERE "Id" = ?)");
    for (const int64_t id : ids) {
        // A statement that has been run must be reset before SQLite accepts new bindings for it.
        remove.reset();
        remove.bind(1, id);
        remove.exec();
    }
}

// The problems of every pack in Id order, those of no pack, and the lowest Id in use (0 at most).
struct Membership {
    std::map<int, std::vector<int64_t>> Problems; // pack Id -> problem Ids
    std::vector<int64_t> Orphans;
    // Starting at 0 means that a table with only positive Ids gives 0, while a row left at a
    // negative Id pulls the value down.
    int64_t Lowest = 0;
};

// Sorts the rows of PgnRecord into the packs passed in. A row counts as an orphan when its GroupId
// is NULL or names none of those packs, so the list must hold the packs as they stand in the same
// transaction.
Membership ReadMembership(SQLite::Database& db, const std::vector<GroupRecord>& groups) {
    Membership members;
    // Indexing creates an empty list for the pack. An empty pack is thus known too, and a failed
    // lookup below can only mean an unknown pack.
    for (const GroupRecord& group : groups)
        members.Problems[group.Id];
    SQLite::Statement query(db, R"(SELECT "Id", "GroupId" FROM "PgnRecord" ORDER BY "Id")");
    while (query.executeStep()) {
        const int64_t id = query.getColumn(0).getInt64();
        const SQLite::Column groupId = query.getColumn(1);
        members.Lowest = std::min(members.Lowest, id);
        // NULL is tested first because getInt would read it as 0, which could be taken for a pack
        // Id.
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
    // With moves 7 to 1 and 1 to 2 and a lowest Id of 0, parking is -1: row 7 goes to -1 and row 1
    // to -2, then -1 goes to 1 and -2 to 2. Moving 7 straight to 1 would hit the primary key of
    // the row still there.
    const int64_t parking = lowest - 1;
    for (std::size_t k = 0; k < renumbering.size(); ++k)
        moveRow(renumbering[k].first, parking - static_cast<int64_t>(k));
    // The second pass finds a row again by the same formula, so both loops must walk the list in
    // the same order.
    for (std::size_t k = 0; k < renumbering.size(); ++k)
        moveRow(parking - static_cast<int64_t>(k), renumbering[k].second);
}


// Runs before the database is opened, so a bad batch costs no lock and leaves no trace. A null
// origins pointer is valid and means the problems come without origins; otherwise origins[i]
// belongs to pgns[i] and the sizes must agree.
void CheckBatch(const std::vector<PgnModel>& pgns, const std::vector<ProblemOrigin>* origins) {
    if (origins && origins->size() != pgns.size())
        throw InvalidArgumentException("AddProblem: " + std::to_string(origins->size()) + " origins for " +
                                           std::to_string(pgns.size()) + " problems",
                                       "origins");
    for (std::size_t i = 0; i < pgns.size(); ++i)
        if (!pgns[i].FEN)
            throw InvalidArgumentException("AddProblem: problem " + std::to_string(i + 1) + " has no FEN", "pgns");
}

// The pack of that name, made when there is none, once it is known to take adding more problems.
GroupRecord GroupFor(SQLite::Database& db, const std::string& groupName, std::size_t adding) {
    std::optional<GroupRecord> group = FindGroupByName(db, groupName);
    const int existing = group ? CountProblems(db, group->Id) : 0;
    const int most = DatabaseService::MaxProblemsPerGroup;
    // Checked before the pack is created. With a limit of 999, a pack of 990 takes 9 more problems
    // but refuses 10. The sum is made in size_t so that a huge batch cannot overflow an int.
    if (static_cast<std::size_t>(existing) + adding > static_cast<std::size_t>(most))
        throw InvalidOperationException("Pack '" + groupName + "' would hold " + std::to_string(existing + adding) +
                                        " problems; a pack holds at most " + std::to_string(most));
    if (!group) {
        SQLite::Statement insert(db, R"(INSERT INTO "GroupRecord" ("Name", "ProblemsCount") VALUES (?, 0))");
        insert.bind(1, groupName);
        insert.exec();
        // Read back to learn the Id that SQLite gave the new row.
        group = FindGroupByName(db, groupName);
    }
    return *group;
}

// The two forms of the statement share parameters 1 to 5; the form with origins adds 6 to 10. Id
// is left out, so SQLite assigns the next free one, which says nothing about the pack until
// FixCountsAndIndexes renumbers. Validated starts as NULL, which GetNonValidatedProblems picks up.
void InsertProblems(SQLite::Database& db, int groupId, const std::vector<PgnModel>& pgns,
                    const std::vector<ProblemOrigin>* origins) {
    std::string sql = R"(INSERT INTO "PgnRecord" ("GroupId", "Solved", "FEN", "Moves", "Description", "Solution",)"
                      R"( "WhiteMoves", "PiecesCount", "Validated")";
    sql += origins ? R"(, "Composer", "Source", "Year", "PuzzleId", "Rating") VALUES (?, 0, ?, 2, ?, ?, 1, ?, NULL,)"
                     R"( ?, ?, ?, ?, ?))"
                   : R"() VALUES (?, 0, ?, 2, ?, ?, 1, ?, NULL))";
    SQLite::Statement insert(db, sql);
    for (std::size_t i = 0; i < pgns.size(); ++i) {
        const PgnModel& model = pgns[i];
        insert.reset();
        // A reset keeps the old bindings. Since a rating of 0 binds nothing, the previous
        // problem's rating would otherwise be stored with this one.
        insert.clearBindings();
        insert.bind(1, groupId);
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
}

} // namespace

// Adds the batch to the named pack, all or nothing: an exception before the commit rolls back the
// inserted rows and a pack created for them. Positions already in the table are not filtered here;
// CleanUp does that. An empty batch still creates the pack, with a count of 0.
void DatabaseService::AddProblem(const std::string& groupName, const std::vector<PgnModel>& pgns,
                                 const std::vector<ProblemOrigin>* origins) {
    CheckBatch(pgns, origins);
    SQLite::Database db = NewConnection();
    // IMMEDIATE takes the write lock now, so no other connection can add problems between the size
    // check in GroupFor and the inserts.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    const GroupRecord group = GroupFor(db, groupName, pgns.size());
    InsertProblems(db, group.Id, pgns, origins);
    // The count is what the pack holds now, not the size of this batch.
    SQLite::Statement update(db, R"(UPDATE "GroupRecord" SET "ProblemsCount" = ? WHERE "Id" = ?)");
    update.bind(1, CountProblems(db, group.Id));
    update.bind(2, group.Id);
    update.exec();
    transaction.commit();
}

// Two rows are repeats when PositionKey gives the same key for their FEN, whichever packs they are
// in. Reading in Id order keeps the row with the lowest Id. Stored counts and the gaps left in the
// numbering are not touched here, so FixCountsAndIndexes belongs after it.
void DatabaseService::CleanUp() {
    SQLite::Database db = NewConnection();
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    std::vector<int64_t> repeats;
    {
        // The block ends the query before the deletions start, so rows are not removed from a
        // table that is still being read.
        std::unordered_set<std::string> positions;
        SQLite::Statement query(db, R"(SELECT "Id", "FEN" FROM "PgnRecord" ORDER BY "Id")");
        while (query.executeStep())
            if (!positions.insert(PositionKey(ReadText(query.getColumn(1)))).second)
                repeats.push_back(query.getColumn(0).getInt64());
    }
    DeleteProblems(db, repeats);
    transaction.commit();
}

// Brings Ids and counts in line with what the packs hold, in one transaction: a refusal or failure
// leaves the file as it was. Problems keep their order within a pack and gaps close up.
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
    // Orphans must go before the renumbering: they are not in its list, so one could be sitting on
    // an Id that another row is about to take.
    DeleteProblems(db, members.Orphans);

    std::vector<std::pair<int64_t, int64_t>> renumbering; // old Id, new Id
    for (const GroupRecord& group : groups) {
        const std::vector<int64_t>& ids = members.Problems[group.Id];
        // Positions count from 1: the pack's first two problems, at p = 0 and 1, get positions 1
        // and 2 whatever their old Ids were.
        for (std::size_t p = 0; p < ids.size(); ++p)
            renumbering.emplace_back(ids[p], ProblemId{group.Id, static_cast<int>(p) + 1}.Value());
    }
    Renumber(db, renumbering, members.Lowest);

    SQLite::Statement count(db, R"(UPDATE "GroupRecord" SET "ProblemsCount" = ? WHERE "Id" = ?)");
    for (const GroupRecord& group : groups) {
        count.reset();
        // The lists were read before the changes but still give the right size, since orphans were
        // never in them and renumbering removes no row.
        count.bind(1, static_cast<int64_t>(members.Problems[group.Id].size()));
        count.bind(2, group.Id);
        count.exec();
    }
    transaction.commit();
}

std::vector<PgnModel> DatabaseService::GetNonValidatedProblems() {
    SQLite::Database db = NewConnection();
    // IS NOT 1 matches both NULL, a problem not yet checked, and 0, one that failed. A plain <> 1
    // would leave out the NULL rows.
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "Validated" IS NOT 1 ORDER BY "Id" ASC)");
    std::vector<PgnModel> problems;
    while (query.executeStep())
        problems.push_back(ToModel(ReadProblem(query), {}));
    return problems;
}

void DatabaseService::SetProblemAsValidated(int id, bool validated) {
    SQLite::Database db = NewConnection();
    // The row is looked up first because an UPDATE that matches nothing raises no error of its
    // own.
    const PgnRecord record = FirstProblem(db, id);
    SQLite::Statement update(db, R"(UPDATE "PgnRecord" SET "Validated" = ? WHERE "Id" = ?)");
    update.bind(1, validated ? 1 : 0);
    update.bind(2, record.Id);
    update.exec();
}

// Stores the outcomes as one batch: an unknown Id ends it before the commit, and the flags already
// set are rolled back. If an Id occurs twice, the later outcome stands.
void DatabaseService::SetProblemsAsValidated(const std::vector<std::pair<int, bool>>& outcomes) {
    SQLite::Database db = NewConnection();
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    SQLite::Statement update(db, R"(UPDATE "PgnRecord" SET "Validated" = ? WHERE "Id" = ?)");
    for (const auto& [id, validated] : outcomes) {
        update.reset();
        update.bind(1, validated ? 1 : 0);
        update.bind(2, id);
        update.exec();
        // SQLite counts a matched row even if its value stays the same, so setting a flag again
        // still gives 1, and 0 means that the Id does not exist.
        if (db.getChanges() != 1)
            NoMatch("no PgnRecord with Id " + std::to_string(id));
    }
    transaction.commit();
}

std::vector<GroupRecord> DatabaseService::GetGroups() {
    SQLite::Database db = NewConnection();
    return AllGroups(db);
}

// Gives the rows as stored, for the whole table and without the pending solves that the player's
// queries lay on top.
std::vector<PgnRecord> DatabaseService::GetProblemRecords() {
    SQLite::Database db = NewConnection();
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" ORDER BY "Id")");
    std::vector<PgnRecord> problems;
    while (query.executeStep())
        problems.push_back(ReadProblem(query));
    return problems;
}

} // namespace zodi
