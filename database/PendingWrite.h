#pragma once
// A write of the player's data that may have to wait: a solve, a try, or any kind a writer is
// registered for. Writes are made through DatabaseService::Write, the one place that keeps a write
// that cannot be made now:
//
//   - it waits for another program's lock only briefly (DatabaseService::WriteWaitMs, tens of ms), so
//     that play never freezes behind a backup or zodi-tool holding the working copy;
//   - when the write fails for any reason but an unknown problem (a lock, a read-only file, a full
//     disk), the registered instance keeps it (KeepPending: the desktop keeps it in settings.ini) and
//     it is made later, in the order kept, before the next write, by the instance's background retry,
//     at the next start and at exit;
//   - the problem is found by its Id while that row still holds the position, else by the position
//     (the problem set was renumbered under the running game); a write whose problem is in neither
//     stays kept, with a log line, for a later problem set that holds the position.
//
// A kind of write is registered once, with what it does and how a later write of the same problem
// folds into a kept one:
//
//   DatabaseService::RegisterWriter("attempt", {
//       .Apply = [](SQLite::Database& db, const PendingWrite& w, int id) { /* INSERT ... id, w.Field("outcome") */ },
//       .Merge = nullptr, // every attempt is a row of its own
//   });
//   DatabaseService::Write(PendingWrite{"attempt", pgn.Id, DatabaseService::PositionOf(fen), {{"outcome", "solved"}}});
//
// DatabaseService::PendingWrites(kind) gives the kept writes of a kind, for reads that count them.
// Encode and Decode turn a write into one line of text and back (the settings store keeps a list).

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zodi {

struct PendingWrite {
    std::string Kind;
    int Id = 0;           // the problem's Id when the write was made; 0: none
    std::string Position; // the problem's position (DatabaseService::PositionOf); empty: by Id alone
    std::map<std::string, std::string> Fields;

    // The field's value; empty when absent.
    [[nodiscard]] std::string Field(const std::string& name) const;
    [[nodiscard]] bool Flag(const std::string& name) const { return Field(name) == "1"; }
    bool operator==(const PendingWrite&) const = default;
};

// "kind;id;position;name=value;..." with ';', '=', '%' and control characters written as %XX.
[[nodiscard]] std::string Encode(const PendingWrite& write);
// Empty for a line that is not one Encode wrote (a kind or name missing, an Id that is no number).
[[nodiscard]] std::optional<PendingWrite> Decode(std::string_view line);

} // namespace zodi
