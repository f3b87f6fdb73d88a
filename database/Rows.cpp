/*
 * Turns SQLite rows into plain records, and records into problem models. The row readers walk the
 * columns by name, so neither column order nor a missing column matters, and a field without a
 * column keeps its default. They expect a statement already stepped onto a row and leave the
 * stepping to their caller. The query helpers here run on a connection the caller has opened and
 * pass each row to those readers; ToModel is the separate last step from record to model.
 */
#include "database/Rows.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/Errors.h"

namespace zodi::Rows {

bool SameName(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal takes its length from a alone and would read past
    // the end of a shorter b. The casts keep tolower defined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int ReadInt(const SQLite::Column& column) { return column.isNull() ? 0 : column.getInt(); }
// Text "1" and real 1.0 read as false, as does NULL. The 64-bit read matters: 4294967297 cut to 32
// bits would be 1 and pass for true.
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
            // A NULL here never reaches this branch, so it counts the same as a missing column.
            record.SolvedUnaided = ReadBool(column);
            unaidedKnown = true;
        } else if (SameName(name, "FirstTry") && !column.isNull())
            record.FirstTry = ReadBool(column);
    }
    // Waits until the loop is over, because Solved may come after SolvedUnaided in the row. Solved
    // 1 with SolvedUnaided NULL gives true; Solved 1 with a stored 0 stays false.
    if (!unaidedKnown)
        record.SolvedUnaided = record.Solved;
    // Keeps the rule that an unaided problem is also solved: a stored 0 and 1 reads as false.
    record.SolvedUnaided = record.SolvedUnaided && record.Solved;
    return record;
}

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
    // Presence of a column decides, not its content: origin columns that are all NULL still give
    // an origin, with empty texts and rating 0.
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

[[noreturn]] void NoMatch(const std::string& what) {
    throw InvalidOperationException("Sequence contains no matching element: " + what);
}

PgnRecord FirstProblem(SQLite::Database& db, int id) {
    // Selecting every column lets a table without the later ones still be read.
    SQLite::Statement query(db, R"(SELECT * FROM "PgnRecord" WHERE "Id" = ? ORDER BY "Id" LIMIT 1)");
    query.bind(1, id);
    if (!query.executeStep())
        NoMatch("no PgnRecord with Id " + std::to_string(id));
    return ReadProblem(query);
}

std::vector<GroupRecord> AllGroups(SQLite::Database& db) {
    SQLite::Statement query(db, R"(SELECT * FROM "GroupRecord" ORDER BY "Id")");
    std::vector<GroupRecord> groups;
    while (query.executeStep())
        groups.push_back(ReadGroup(query));
    return groups;
}

int CountProblems(SQLite::Database& db, int groupId) {
    SQLite::Statement query(db, R"(SELECT count(*) FROM "PgnRecord" WHERE "GroupId" = ?)");
    query.bind(1, groupId);
    // The result needs no check: count(*) without grouping yields one row even for an unknown
    // pack, holding 0.
    query.executeStep();
    return query.getColumn(0).getInt();
}

PgnModel ToModel(const PgnRecord& record, std::string event) {
    PgnModel model;
    try {
        // Only the parsing is guarded, so the fields below are filled in even when it throws.
        model.FEN.emplace(record.FEN);
    } catch (const std::exception&) {
        // A row whose position cannot be read: the model has none, and the problem cannot be played.
    }
    model.Event = std::move(event);
    model.Movetext = record.Solution;
    model.Id = record.Id;
    model.Solved = record.Solved;
    model.SolvedUnaided = record.SolvedUnaided;
    model.FirstTry = record.FirstTry;
    model.PiecesCount = record.PiecesCount;
    return model;
}

std::string PositionKey(const std::string& fen) {
    std::istringstream fields(fen);
    std::string key, field;
    // Stops early when fields run out, so a short FEN gives a shorter key and an empty one an
    // empty key. "8/8/8/8/8/8/8/K1k5 w - - 0 1" and the same with "5 9" at the end both give
    // "8/8/8/8/8/8/8/K1k5 w - -".
    for (int i = 0; i < 4 && fields >> field; ++i)
        key += (i ? " " : "") + field;
    return key;
}

} // namespace zodi::Rows
