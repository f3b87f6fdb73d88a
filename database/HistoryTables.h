#pragma once
// Reading and writing the player's history tables ("AttemptRecord", "RatingRecord") on an open
// connection; shared by the queries and by the carrying of a working copy into a fresh one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/PlayerRecords.h"

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace zodi::HistoryTables {

inline constexpr const char* kAttempts = "AttemptRecord";
inline constexpr const char* kRatings = "RatingRecord";

[[nodiscard]] bool Exists(SQLite::Database& db, const char* table);

// The columns every read selects, in this order; the row's own Id comes last.
[[nodiscard]] std::string AttemptColumns();
[[nodiscard]] std::string RatingColumns();
[[nodiscard]] AttemptRecord ReadAttempt(SQLite::Statement& row);
[[nodiscard]] RatingRecord ReadRating(SQLite::Statement& row);

// Every row, by start (attempts) or in time order (ratings); none when the table is missing.
[[nodiscard]] std::vector<AttemptRecord> Attempts(SQLite::Database& db);
[[nodiscard]] std::vector<RatingRecord> Ratings(SQLite::Database& db);

// Writes the record over the row it merges with (PlayerRecords.h), or as a new row.
void Write(SQLite::Database& db, const AttemptRecord& attempt);
void Write(SQLite::Database& db, const RatingRecord& rating);

// The position of a problem of the file; empty when it has no such problem.
[[nodiscard]] std::string PositionOfProblem(SQLite::Database& db, int problemId);

} // namespace zodi::HistoryTables
