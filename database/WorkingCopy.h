#pragma once
// The player's working copy of the puzzle database as a file: whether it is sound, which solved flags
// can still be read from it, and carrying those flags into a fresh copy of the shipped database that
// then takes its place. Used when the working copy is damaged and when a new problem set ships.
//
//   auto solved = WorkingCopy::Salvage(old, pending);
//   WorkingCopy::CarryInto(fresh, solved, /*byId=*/false);
//   WorkingCopy::Replace(fresh, old);

#include <cstdint>
#include <filesystem>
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

// What is wrong when SQLite cannot open a file at path because the path is too long (its journal,
// beside it, has a longer name still), and what to do; empty when the path is short enough.
[[nodiscard]] std::string PathTooLong(const std::string& path);

// Another program holds a lock on the file that keeps it from being read now (nothing is waited for).
[[nodiscard]] bool InUse(const std::string& path);

// What makes the file unusable as a working copy (not a database, damaged pages, a table or column
// missing); empty when it is sound.
[[nodiscard]] std::string Damage(const std::string& path);

// Every solved flag that can still be read, by position and Id, plus the solves of also (not yet
// written to the file): by the position of their row where it can be read, else by Id alone. Reads
// around damaged pages; never throws.
[[nodiscard]] std::vector<SolvedProblem> Salvage(const std::string& path, const std::vector<SolveMark>& also = {});

// The attempts and ratings that can still be read, each with its problem's position (from its own
// row, else from the problem's row of the file). Reads around damaged pages; never throws.
[[nodiscard]] PlayerProgress SalvageProgress(const std::string& path);

// Writes the history into fresh in one transaction, each record under the Id of its position there, or
// its own Id where byId is set and the position is not found; else under no problem (0), so that the
// days played and the rating keep it.
void CarryProgressInto(const std::string& fresh, const PlayerProgress& progress, bool byId);

// Counts of solved problems; the ones only tried are carried alike but not counted.
struct CarryResult {
    int Carried = 0;
    int Lost = 0; // solved problems whose position the fresh copy does not hold
    std::vector<int> NotCarried; // their Ids
};

// Marks the solved problems in fresh, a copy of the shipped database, in one transaction: by position,
// and by Id where byId is set and the position was not readable or not found (a copy of the same
// problem set).
CarryResult CarryInto(const std::string& fresh, const std::vector<SolvedProblem>& solved, bool byId);

// Adds what the tables of an older file lack (DatabaseService::CreateTables).
void CompleteSchema(const std::string& path);

struct RepairResult {
    int Counts = 0;    // packs whose ProblemsCount was not the number of their rows
    int Positions = 0; // problems whose FEN could not be read, taken from the shipped file
};

// Puts right what a sound working copy can still have wrong, in one transaction that writes only when
// something is wrong: pack counts that their rows do not have, and FENs that cannot be read, taken
// from the row of the same Id in shipped when it is given (a file of the same problem set).
RepairResult Repair(const std::string& path, const std::string& shipped);

// Puts fresh in place of target in one step (a rename in the same folder) and makes that durable.
void Replace(const std::string& fresh, const std::string& target);

// Keeps file beside itself as "<name without .db>.<cause>-<stamp>.db" (with "-2", "-3", ... when that
// is taken) and returns that name. The copy is written under a temporary name and renamed only when
// whole; a failed one is removed and reported as WriteFailure says. One copy per cause is kept: an
// earlier one with the same bytes is used instead of a new copy, and the others go.
std::string KeepAside(const std::string& file, const std::string& cause, const std::string& stamp);

// What to say of a failed write of needed bytes (what: "a copy of ...") into folder, and what to do:
// "The disk is full: ..." when the folder's disk has no room for it, else the error.
[[nodiscard]] std::string WriteFailure(const std::filesystem::path& folder, std::uintmax_t needed,
                                       const std::string& what, const std::string& error);

} // namespace zodi::WorkingCopy
