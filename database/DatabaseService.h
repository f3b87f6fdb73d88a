#pragma once
// The one door to the puzzle database. A registered instance names the file; every static operation
// opens its own connection to it and closes it before returning, on every path.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ProblemId.h"
#include "database/GroupRecord.h"
#include "database/PendingWrite.h"
#include "database/PgnRecord.h"
#include "database/PlayerRecords.h"
#include "database/ProblemOrigin.h"
#include "notation/PgnModel.h"

namespace SQLite {
class Database;
}

namespace zodi {

// A problem marked solved, whether the player found the mate without the solution display, and
// whether at the first try.
struct SolveMark {
    int Id = 0;
    bool Unaided = false;
    bool FirstTry = false;
    bool operator==(const SolveMark&) const = default;
};

class DatabaseService {
public:
    virtual ~DatabaseService() = default;

    // Full path of the working copy.
    [[nodiscard]] virtual std::string Path() const = 0;

    static inline const std::string Version = "1.0";
    // A pack holds at most this many problems: Ids are ProblemIds (pack and position).
    static constexpr int MaxProblemsPerGroup = ProblemId::MaxPosition;
    // How long a connection waits for another connection's lock before it fails.
    static inline int BusyTimeoutMs = 5000;
    // How long a write of the player's data waits for it (PendingWrite.h): then it is kept for later.
    static inline int WriteWaitMs = 50;

    // Registers the instance every operation uses; null clears the registration.
    static void Initialise(std::shared_ptr<DatabaseService> instance);
    [[nodiscard]] static std::string GetPath();

    // Player-facing. The file must exist: these never create one.
    [[nodiscard]] static std::vector<PgnModel> GetGroupProblems(int groupId, std::optional<int> pagination,
                                                                int paginationSize);
    // Counts and marks include the solves that the instance keeps unwritten (PendingSolves).
    [[nodiscard]] static int GetSolvedProblemsCount(int groupId);
    [[nodiscard]] static int GetSolvedUnaidedCount(int groupId);
    [[nodiscard]] static int GetSolvedFirstTryCount(int groupId);
    // The page (from 0) that holds the pack's first unsolved problem; 0 when all are solved.
    [[nodiscard]] static int GetFirstUnsolvedPaginationIndex(int groupId, int paginationSize);
    [[nodiscard]] static GroupRecord GetGroup(int groupId);
    // The number of the pack's problem rows, whatever its stored ProblemsCount says.
    [[nodiscard]] static int GetProblemsCount(int groupId);
    // unaided: found without the solution display; an unaided solve stays unaided when the problem is
    // solved again with the solution shown. firstTry: solved at the first try; any other solve ends
    // the first try. position, when given, finds the problem after a renumbering (PendingWrite.h).
    // A solve is a write that is kept when it cannot be made now; taking one back is not.
    static void SetProblemAsSolved(int id, bool solved, bool unaided = true, bool firstTry = false,
                                   const std::string& position = {});
    // The problem's first try has begun: it counts as tried from now on. Does nothing once it has.
    // Kept when it cannot be made now.
    static void SetProblemAsTried(int id, const std::string& position = {});
    // The problems to retry (ToRetry), in pack order, a page from 0 at a time; without a page, all.
    [[nodiscard]] static std::vector<PgnModel> GetRetryProblems(std::optional<int> pagination, int paginationSize);
    [[nodiscard]] static int GetRetryCount();

    // Writes of the player's data (PendingWrite.h). A kind's writer applies one write to the problem
    // row id inside the caller's transaction; Merge, when set, folds a later write of the same
    // problem into a kept one and says whether it did.
    struct Writer {
        std::function<void(SQLite::Database& db, const PendingWrite& write, int id)> Apply;
        std::function<bool(PendingWrite& kept, const PendingWrite& later)> Merge;
    };
    static void RegisterWriter(const std::string& kind, Writer writer);
    // Makes the kept writes and then this one, in one transaction, waiting at most WriteWaitMs for a
    // lock. True when written; false when the instance keeps it (keep) or it waits for its problem.
    // Throws for a problem that no row has (by Id, without a position), and, unkept, for a failure.
    static bool Write(const PendingWrite& write, bool keep = true);
    // Makes the kept writes in one transaction, waiting at most waitMs. Empty when they are made (or
    // there are none); else why they stay kept.
    static std::optional<std::string> WritePending(int waitMs = WriteWaitMs);
    // The kept writes of one kind.
    [[nodiscard]] static std::vector<PendingWrite> PendingWrites(const std::string& kind);
    // The solves among writes, as marks per problem.
    [[nodiscard]] static std::vector<SolveMark> SolvesOf(const std::vector<PendingWrite>& writes);
    // The failure was another connection's lock, which goes by itself.
    [[nodiscard]] static bool IsBusy(const std::exception& error);

    // The player's history (PlayerHistory.cpp).
    // Writes an attempt (a new one, or one that went on: the same problem and start) with the rating
    // it brought, as one write of the kind "attempt": kept when it cannot be made now.
    static void SaveAttempt(const AttemptRecord& attempt, const std::optional<RatingRecord>& rating = std::nullopt);
    // Every attempt, kept ones included, by start.
    [[nodiscard]] static std::vector<AttemptRecord> GetAttempts();
    // Every change of the player's rating, kept ones included, in time order.
    [[nodiscard]] static std::vector<RatingRecord> GetRatingHistory();
    // The attempts as the schedule of retries reads them (problem, start, end, outcome), by start.
    [[nodiscard]] static std::vector<AttemptRecord> GetAttemptOutcomes();
    // The latest rating record, kept ones included; empty before the first.
    [[nodiscard]] static std::optional<RatingRecord> GetLastRating();
    // Every problem with its rating and standing, in Id order.
    [[nodiscard]] static std::vector<TrainingProblem> GetTrainingProblems();
    // The rating of one problem (TrainingProblem::Rating); 1500 when there is no such problem.
    [[nodiscard]] static int GetProblemRating(int id);
    // The writer of attempts (PendingWrite.h), and the attempt and rating a write of it holds.
    [[nodiscard]] static Writer AttemptWriter();
    [[nodiscard]] static PendingWrite AttemptWrite(const AttemptRecord& attempt, const std::optional<RatingRecord>& rating);
    [[nodiscard]] static std::pair<AttemptRecord, std::optional<RatingRecord>> FromAttemptWrite(const PendingWrite& write);

    // The problem with that Id, or without one a uniformly drawn unsolved problem.
    [[nodiscard]] static PgnModel GetRandom(std::optional<int> id);
    [[nodiscard]] static PgnModel GetRandomUnsolved();
    // The problem with that Id; empty when no problem has it.
    [[nodiscard]] static std::optional<PgnModel> FindProblem(int id);
    // Empty when the row or the origin columns are absent.
    [[nodiscard]] static std::optional<ProblemOrigin> GetProblemOrigin(int id);

    // Tables. Only CreateIfNotExists creates the file.
    static void CreateIfNotExists();
    // The tables as CreateIfNotExists leaves them, on an open connection.
    static void CreateTables(SQLite::Database& db);
    // Whether the working copy takes a write now (another connection's lock is waited for).
    [[nodiscard]] static bool CanWrite();
    // The first four FEN fields (placement, side, castling, en passant): what makes two problems one
    // position.
    [[nodiscard]] static std::string PositionOf(const std::string& fen);

    // Maintenance, for the tools (DatabaseMaintenance.cpp).
    // Adds the whole batch to the named pack, or nothing. origins, when given, run parallel to pgns.
    static void AddProblem(const std::string& groupName, const std::vector<PgnModel>& pgns,
                           const std::vector<ProblemOrigin>* origins = nullptr);
    // Removes problems that repeat a position (the first four FEN fields), keeping the lowest Id.
    static void CleanUp();
    // Renumbers every problem to the ProblemId of its pack and position and recounts the packs, as one
    // transaction; problems of no pack are removed.
    static void FixCountsAndIndexes();
    [[nodiscard]] static std::vector<PgnModel> GetNonValidatedProblems();
    static void SetProblemAsValidated(int id, bool validated);
    // Many outcomes (problem id, validated) in one transaction; an unknown id changes nothing.
    static void SetProblemsAsValidated(const std::vector<std::pair<int, bool>>& outcomes);
    // Raw rows, in Id order (tools and checks).
    [[nodiscard]] static std::vector<GroupRecord> GetGroups();
    [[nodiscard]] static std::vector<PgnRecord> GetProblemRecords();

protected:
    DatabaseService() = default;

    // Writes that failed, kept by the platform until they can be made. Defaults: none kept, so that a
    // failed write reaches the caller.
    [[nodiscard]] virtual std::vector<PendingWrite> KeptWrites() const { return {}; }
    // Keeps a write that failed with error; false lets the failure reach the caller.
    virtual bool KeepPending(const PendingWrite& /*write*/, const std::exception& /*error*/) { return false; }
    // The kept writes are in the file now, all but left, which stay kept.
    virtual void PendingWritten(std::vector<PendingWrite> /*left*/) {}

    // Folds later into kept by the rule of their kind; false when it does not fold (another problem,
    // or a kind whose writes all count).
    [[nodiscard]] static bool Merge(PendingWrite& kept, const PendingWrite& later);
private:
    // Opens the registered file read-write; creates it only when asked to. waitMs: how long another
    // connection's lock is waited for (BusyTimeoutMs when negative).
    static SQLite::Database NewConnection(bool create = false, int waitMs = -1);
    [[nodiscard]] static std::vector<SolveMark> PendingSolves();

    static inline std::shared_ptr<DatabaseService> _instance;
};

} // namespace zodi
