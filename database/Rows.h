#pragma once
// Rows of the two tables as records and problem models, shared by the queries and the maintenance
// operations of DatabaseService.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/GroupRecord.h"
#include "database/PgnRecord.h"
#include "database/ProblemOrigin.h"
#include "notation/PgnModel.h"

namespace SQLite {
class Column;
class Database;
class Statement;
} // namespace SQLite

namespace zodi::Rows {

// Column names compare without regard to case.
[[nodiscard]] bool SameName(std::string_view a, std::string_view b);

// Values as the records read them: NULL is zero, false or empty; a flag is true only for 1.
[[nodiscard]] int ReadInt(const SQLite::Column& column);
[[nodiscard]] bool ReadBool(const SQLite::Column& column);
[[nodiscard]] std::string ReadText(const SQLite::Column& column);

// A row read by column name: columns the record lacks are ignored.
[[nodiscard]] PgnRecord ReadProblem(const SQLite::Statement& row);
// Empty when the row has none of the origin columns.
[[nodiscard]] std::optional<ProblemOrigin> ReadOrigin(const SQLite::Statement& row);
[[nodiscard]] GroupRecord ReadGroup(const SQLite::Statement& row);

// The invalid-operation failure of a search that finds no row.
[[noreturn]] void NoMatch(const std::string& what);
[[nodiscard]] PgnRecord FirstProblem(SQLite::Database& db, int id);
[[nodiscard]] std::vector<GroupRecord> AllGroups(SQLite::Database& db);
[[nodiscard]] int CountProblems(SQLite::Database& db, int groupId);

// The model of a row; without a FEN when the row's FEN cannot be read.
[[nodiscard]] PgnModel ToModel(const PgnRecord& record, std::string event);

// The first four fields of a FEN: placement, side to move, castling, en passant.
[[nodiscard]] std::string PositionKey(const std::string& fen);

} // namespace zodi::Rows
