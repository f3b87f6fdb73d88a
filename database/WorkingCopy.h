#pragma once
// The player's working copy of the puzzle database as a file: whether it is sound, which solved flags
// can still be read from it, and carrying those flags into a fresh copy of the shipped database that
// then takes its place. Used when the working copy is damaged and when a new problem set ships.
//
//   auto solved = WorkingCopy::Salvage(old, pending);
//   WorkingCopy::CarryInto(fresh, solved, /*byId=*/false);
//   WorkingCopy::Replace(fresh, old);

#include <optional>
#include <string>
#include <vector>

#include "database/DatabaseService.h"

namespace zodi::WorkingCopy {

// A solved problem as read from a working copy, or one only tried. Position is the FEN's first four
// fields (placement, side, castling, en passant), empty when the row's FEN could not be read.
struct SolvedProblem {
    int Id = 0;
    std::string Position;
    bool Unaided = false;
    bool Solved = true;
    // The first try's outcome; absent when none is on record.
    std::optional<bool> FirstTry;
};

// What makes the file unusable as a working copy (not a database, damaged pages, a table or column
// missing); empty when it is sound.
[[nodiscard]] std::string Damage(const std::string& path);

// Every solved flag that can still be read, by position and Id, plus the rows of also (solves not yet
// written to the file). Reads around damaged pages; never throws.
[[nodiscard]] std::vector<SolvedProblem> Salvage(const std::string& path, const std::vector<SolveMark>& also = {});

// Counts of solved problems; the ones only tried are carried alike but not counted.
struct CarryResult {
    int Carried = 0;
    int Lost = 0; // solved problems whose position the fresh copy does not hold
};

// Marks the solved problems in fresh, a copy of the shipped database, in one transaction: by position,
// and by Id where byId is set and the position was not readable (a copy of the same problem set).
CarryResult CarryInto(const std::string& fresh, const std::vector<SolvedProblem>& solved, bool byId);

// Adds what the tables of an older file lack (DatabaseService::CreateTables).
void CompleteSchema(const std::string& path);

// Puts fresh in place of target in one step (a rename in the same folder) and makes that durable.
void Replace(const std::string& fresh, const std::string& target);

// Copies file beside itself as "<name without .db>.<what>.db" (or with "-2", "-3", ... when that is
// taken) and returns the new file's name.
std::string KeepAside(const std::string& file, const std::string& what);

} // namespace zodi::WorkingCopy
