/*
 * Reads and writes the player's attempts and ratings on a connection the caller has opened and
 * keeps. Reads go through one fixed column list per table, and the row readers pick columns by
 * index from it, so list and reader must change together. Writes first try to update the row that
 * the record belongs to and insert only when no row matched. A missing history table reads as an
 * empty history, while the writes need their tables to exist already.
 */
#include "database/HistoryTables.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "database/Rows.h"

namespace zodi::HistoryTables {

namespace {

// Table names cannot be bound as statement parameters, so they are joined into the SQL as quoted
// identifiers.
std::string Quoted(const char* table) { return std::string("\"") + table + "\""; }

} // namespace

bool Exists(SQLite::Database& db, const char* table) {
    SQLite::Statement query(db, R"(SELECT 1 FROM "sqlite_master" WHERE "type" = 'table' AND "name" = ?)");
    query.bind(1, table);
    // A single row is enough to answer; when no table has the name, the first step already reports
    // the end.
    return query.executeStep();
}

std::string AttemptColumns() {
    return R"("ProblemId", "Position", "Started", "Ended", "Duration", "Outcome", "FirstMove", "Id")";
}

std::string RatingColumns() {
    return R"("ProblemId", "Position", "Time", "ProblemRating", "Won", "Rating", "Deviation", "Volatility", "Id")";
}

// Indexes 0 to 6 follow AttemptColumns; the row's Id at index 7 is selected but has no place in
// the record.
AttemptRecord ReadAttempt(SQLite::Statement& row) {
    AttemptRecord attempt;
    attempt.ProblemId = Rows::ReadInt(row.getColumn(0));
    attempt.Position = Rows::ReadText(row.getColumn(1));
    attempt.Started = row.getColumn(2).getInt64();
    attempt.Ended = row.getColumn(3).getInt64();
    attempt.DurationMs = row.getColumn(4).getInt64();
    const int outcome = Rows::ReadInt(row.getColumn(5));
    // The number is checked before the cast, so a stored outcome below 0 or above FirstTry reads
    // as Unsolved and not as an enum value that doesn't exist.
    attempt.Outcome = outcome >= 0 && outcome <= static_cast<int>(AttemptOutcome::FirstTry)
                          ? static_cast<AttemptOutcome>(outcome)
                          : AttemptOutcome::Unsolved;
    attempt.FirstMove = Rows::ReadText(row.getColumn(6));
    return attempt;
}

// Indexes 0 to 7 follow RatingColumns; a column inserted in the middle there shifts each later
// index here.
RatingRecord ReadRating(SQLite::Statement& row) {
    RatingRecord rating;
    rating.ProblemId = Rows::ReadInt(row.getColumn(0));
    rating.Position = Rows::ReadText(row.getColumn(1));
    rating.Time = row.getColumn(2).getInt64();
    rating.ProblemRating = Rows::ReadInt(row.getColumn(3));
    rating.Won = Rows::ReadBool(row.getColumn(4));
    rating.Rating = row.getColumn(5).getDouble();
    rating.Deviation = row.getColumn(6).getDouble();
    rating.Volatility = row.getColumn(7).getDouble();
    return rating;
}

std::vector<AttemptRecord> Attempts(SQLite::Database& db) {
    std::vector<AttemptRecord> attempts;
    // Without this check, preparing the SELECT would throw on a working copy that has no such
    // table.
    if (!Exists(db, kAttempts))
        return attempts;
    // Id breaks ties, so attempts with the same start come back in a repeatable order.
    SQLite::Statement query(db, "SELECT " + AttemptColumns() + " FROM " + Quoted(kAttempts) +
                                    R"( ORDER BY "Started", "Id")");
    while (query.executeStep())
        attempts.push_back(ReadAttempt(query));
    return attempts;
}

std::vector<RatingRecord> Ratings(SQLite::Database& db) {
    std::vector<RatingRecord> ratings;
    if (!Exists(db, kRatings))
        return ratings;
    SQLite::Statement query(db, "SELECT " + RatingColumns() + " FROM " + Quoted(kRatings) + R"( ORDER BY "Time", "Id")");
    while (query.executeStep())
        ratings.push_back(ReadRating(query));
    return ratings;
}

namespace {

// The attempt's fields as parameters 1-7: problem, position, start, end, duration, outcome, first move.
void Bind(SQLite::Statement& statement, const AttemptRecord& attempt) {
    statement.bind(1, attempt.ProblemId);
    statement.bind(2, attempt.Position);
    // The cast picks the 64-bit overload of bind, whatever integer type the record uses.
    statement.bind(3, static_cast<int64_t>(attempt.Started));
    statement.bind(4, static_cast<int64_t>(attempt.Ended));
    statement.bind(5, static_cast<int64_t>(attempt.DurationMs));
    statement.bind(6, static_cast<int>(attempt.Outcome));
    statement.bind(7, attempt.FirstMove);
}

} // namespace

void Write(SQLite::Database& db, const AttemptRecord& attempt) {
    // The numbered parameters let one Bind serve both statements. A row matches when its start is
    // equal and either the problem or the position agrees; the <> 0 and <> '' tests keep two
    // attempts without an Id, or without a position, from matching on that blank. With ProblemId
    // 0, an empty position and any start, no row matches and the record is inserted.
    SQLite::Statement update(db, R"(UPDATE "AttemptRecord" SET "ProblemId" = ?1, "Position" = ?2, "Ended" = ?4,)"
                                 R"( "Duration" = ?5, "Outcome" = ?6, "FirstMove" = ?7 WHERE "Started" = ?3 AND)"
                                 R"( (("ProblemId" = ?1 AND ?1 <> 0) OR ("Position" = ?2 AND ?2 <> '')))");
    Bind(update, attempt);
    if (update.exec() > 0)
        return;
    // Plain question marks number themselves 1 to 7 from left to right, so this column order has
    // to stay that of Bind.
    SQLite::Statement insert(db, R"(INSERT INTO "AttemptRecord" ("ProblemId", "Position", "Started", "Ended",)"
                                 R"( "Duration", "Outcome", "FirstMove") VALUES (?, ?, ?, ?, ?, ?, ?))");
    Bind(insert, attempt);
    insert.exec();
}

void Write(SQLite::Database& db, const RatingRecord& rating) {
    const auto bind = [&](SQLite::Statement& statement) {
        statement.bind(1, rating.ProblemId);
        statement.bind(2, rating.Position);
        statement.bind(3, static_cast<int64_t>(rating.Time));
        statement.bind(4, rating.ProblemRating);
        statement.bind(5, rating.Won ? 1 : 0);
        statement.bind(6, rating.Rating);
        statement.bind(7, rating.Deviation);
        statement.bind(8, rating.Volatility);
    };
    // Unlike an attempt, a rating is matched by problem or position alone, without its time. A
    // second rating of problem 12 therefore overwrites the first one's row, time included.
    SQLite::Statement update(db, R"(UPDATE "RatingRecord" SET "ProblemId" = ?1, "Position" = ?2, "Time" = ?3,)"
                                 R"( "ProblemRating" = ?4, "Won" = ?5, "Rating" = ?6, "Deviation" = ?7,)"
                                 R"( "Volatility" = ?8 WHERE ("ProblemId" = ?1 AND ?1 <> 0) OR)"
                                 R"( ("Position" = ?2 AND ?2 <> ''))");
    bind(update);
    if (update.exec() > 0)
        return;
    SQLite::Statement insert(db, R"(INSERT INTO "RatingRecord" ("ProblemId", "Position", "Time", "ProblemRating",)"
                                 R"( "Won", "Rating", "Deviation", "Volatility") VALUES (?, ?, ?, ?, ?, ?, ?, ?))");
    bind(insert);
    insert.exec();
}

std::string PositionOfProblem(SQLite::Database& db, int problemId) {
    SQLite::Statement query(db, R"(SELECT "FEN" FROM "PgnRecord" WHERE "Id" = ?)");
    query.bind(1, problemId);
    // A missing row and a FEN that isn't text, such as NULL, both give the empty position.
    if (!query.executeStep() || !query.getColumn(0).isText())
        return {};
    return Rows::PositionKey(query.getColumn(0).getString());
}

} // namespace zodi::HistoryTables
