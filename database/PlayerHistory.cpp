// The player's history: attempts, ratings, and the problems' ratings as training reads them.

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "core/Errors.h"
#include "database/DatabaseService.h"
#include "database/HistoryTables.h"
#include "database/Rows.h"

namespace zodi {

namespace {

// Stands in where no rating can be had: when no problem has a known one, or when the Id asked for
// doesn't exist.
constexpr int kDefaultRating = 1500;

// Takes its own copy because it sorts. An even count averages the middle two in whole numbers:
// 1400, 1500, 1601 and 1700 give (1500 + 1601) / 2 = 1550.
int Median(std::vector<int> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Seventeen significant digits are enough for a double to come back unchanged when the text is
// parsed again; std::to_string would keep only six decimals.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// An absent field is an empty string, which strtoll turns into 0, as it does text that doesn't
// start with a number.
std::int64_t Integer(const PendingWrite& write, const char* field) {
    return std::strtoll(write.Field(field).c_str(), nullptr, 10);
}

} // namespace

// Packs an attempt and its rating into one write, so that both are kept, merged and applied
// together. The field names have to match those FromAttemptWrite reads.
PendingWrite DatabaseService::AttemptWrite(const AttemptRecord& attempt, const std::optional<RatingRecord>& rating) {
    PendingWrite write{"attempt", attempt.ProblemId, attempt.Position, {}};
    write.Fields = {{"started", std::to_string(attempt.Started)},
                    {"ended", std::to_string(attempt.Ended)},
                    {"duration", std::to_string(attempt.DurationMs)},
                    {"outcome", std::to_string(static_cast<int>(attempt.Outcome))},
                    {"firstMove", attempt.FirstMove}};
    // Unrated attempts get none of these fields, and FromAttemptWrite tells the two cases apart by
    // whether "rating" is present. The rating's own problem and position aren't stored, since the
    // attempt's are used for both.
    if (rating) {
        write.Fields["ratingTime"] = std::to_string(rating->Time);
        write.Fields["problemRating"] = std::to_string(rating->ProblemRating);
        write.Fields["won"] = rating->Won ? "1" : "0";
        write.Fields["rating"] = Number(rating->Rating);
        write.Fields["deviation"] = Number(rating->Deviation);
        write.Fields["volatility"] = Number(rating->Volatility);
    }
    return write;
}

// The reverse of AttemptWrite, used both when a write is applied and when the reads below add kept
// writes to the stored rows.
std::pair<AttemptRecord, std::optional<RatingRecord>> DatabaseService::FromAttemptWrite(const PendingWrite& write) {
    AttemptRecord attempt;
    attempt.ProblemId = write.Id;
    attempt.Position = write.Position;
    attempt.Started = Integer(write, "started");
    attempt.Ended = Integer(write, "ended");
    attempt.DurationMs = Integer(write, "duration");
    // Clamping keeps the cast within the enum, whose values run from 0 to FirstTry.
    attempt.Outcome = static_cast<AttemptOutcome>(
        std::clamp(static_cast<int>(Integer(write, "outcome")), 0, static_cast<int>(AttemptOutcome::FirstTry)));
    attempt.FirstMove = write.Field("firstMove");
    std::optional<RatingRecord> rating;
    if (!write.Field("rating").empty()) {
        // The values are given in the member order of RatingRecord, so reordering that struct
        // would silently mix them up.
        rating = RatingRecord{write.Id,
                              write.Position,
                              Integer(write, "ratingTime"),
                              static_cast<int>(Integer(write, "problemRating")),
                              write.Flag("won"),
                              std::strtod(write.Field("rating").c_str(), nullptr),
                              std::strtod(write.Field("deviation").c_str(), nullptr),
                              std::strtod(write.Field("volatility").c_str(), nullptr)};
    }
    return {attempt, rating};
}

// Builds the pair of functions for the kind "attempt": the first applies a write to the database,
// the second tries to fold a later write into a kept one and says whether it did.
DatabaseService::Writer DatabaseService::AttemptWriter() {
    return {[](SQLite::Database& db, const PendingWrite& write, int id) {
                auto [attempt, rating] = FromAttemptWrite(write);
                CreateTables(db); // a copy from before the history tables
                // The Id handed in replaces the one in the write, because the problem may have
                // been renumbered since the write was made.
                attempt.ProblemId = id;
                // A write made by Id alone gets its position from the problem's row, so that the
                // history row can still be matched by position if the Ids change later.
                if (attempt.Position.empty() && id != 0)
                    attempt.Position = HistoryTables::PositionOfProblem(db, id);
                HistoryTables::Write(db, attempt);
                if (rating) {
                    // The rating takes the attempt's final Id and position, so both rows point to
                    // the same problem.
                    rating->ProblemId = id;
                    rating->Position = attempt.Position;
                    HistoryTables::Write(db, *rating);
                }
            },
            // The same attempt gone on: the later write holds all of it.
            [](PendingWrite& kept, const PendingWrite& later) {
                // Problem, position and start must all agree. Returning false leaves the kept
                // write untouched, so another try at the same problem stays an attempt of its own.
                if (kept.Id != later.Id || kept.Position != later.Position ||
                    kept.Field("started") != later.Field("started"))
                    return false;
                // True only when the kept write has a rating and the later one has none. If both
                // have one, the later rating wins along with the other fields.
                const bool rated = !kept.Field("rating").empty() && later.Field("rating").empty();
                PendingWrite merged = later;
                if (rated) // a rating stays with its attempt
                    for (const char* field : {"ratingTime", "problemRating", "won", "rating", "deviation", "volatility"})
                        merged.Fields[field] = kept.Field(field);
                // The merged copy replaces the kept write as a whole. For example, a rated write
                // that ended at 100, followed by an unrated one that ended at 250, becomes one
                // write with end 250 and the first one's rating.
                kept = std::move(merged);
                return true;
            }};
}

void DatabaseService::SaveAttempt(const AttemptRecord& attempt, const std::optional<RatingRecord>& rating) {
    // Goes through Write, not straight to the tables, so that an attempt that can't be stored now
    // is kept for later.
    Write(AttemptWrite(attempt, rating));
}

// Returns the stored attempts together with those still waiting to be written, so the caller sees
// an attempt even while the database can't take it.
std::vector<AttemptRecord> DatabaseService::GetAttempts() {
    SQLite::Database db = NewConnection();
    std::vector<AttemptRecord> attempts = HistoryTables::Attempts(db);
    const std::vector<PendingWrite> kept = PendingWrites("attempt");
    // The query already sorts by start; only merged writes can disturb that order.
    if (kept.empty())
        return attempts;
    for (const PendingWrite& write : kept)
        zodi::Merge(attempts, FromAttemptWrite(write).first);
    // A stable sort leaves attempts with the same start in the order they had, which for stored
    // rows is by Id.
    std::stable_sort(attempts.begin(), attempts.end(),
                     [](const AttemptRecord& a, const AttemptRecord& b) { return a.Started < b.Started; });
    return attempts;
}

// Works like GetAttempts, but ordered by the time of the rating.
std::vector<RatingRecord> DatabaseService::GetRatingHistory() {
    SQLite::Database db = NewConnection();
    std::vector<RatingRecord> ratings = HistoryTables::Ratings(db);
    const std::vector<PendingWrite> kept = PendingWrites("attempt");
    if (kept.empty())
        return ratings;
    // Ratings travel inside attempt writes, so those are searched here and unrated ones are passed
    // over.
    for (const PendingWrite& write : kept)
        if (const auto rating = FromAttemptWrite(write).second)
            zodi::Merge(ratings, *rating);
    std::stable_sort(ratings.begin(), ratings.end(),
                     [](const RatingRecord& a, const RatingRecord& b) { return a.Time < b.Time; });
    return ratings;
}

// A lighter form of GetAttempts for callers that need only problem, start, end and outcome. The
// other fields of stored rows keep their defaults.
std::vector<AttemptRecord> DatabaseService::GetAttemptOutcomes() {
    SQLite::Database db = NewConnection();
    db.exec("PRAGMA mmap_size = 67108864"); // pages read in place, not copied one by one
    std::vector<AttemptRecord> attempts;
    if (HistoryTables::Exists(db, HistoryTables::kAttempts)) {
        // In row order, which is mostly start order, sorted here (cheaper than SQLite's sort without
        // an index), and straight from SQLite: a year holds some ten thousand.
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db.getHandle(),
                               R"(SELECT "ProblemId", "Started", "Ended", "Outcome" FROM "AttemptRecord")", -1, &raw,
                               nullptr) != SQLITE_OK)
            throw SQLite::Exception(db.getHandle());
        // Finalizes the statement on every way out, exceptions included. It is declared after the
        // connection and so destroyed before it, which matters because SQLite won't close a
        // connection that has open statements.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> row(raw, &sqlite3_finalize);
        int step;
        while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
            AttemptRecord& attempt = attempts.emplace_back();
            attempt.ProblemId = sqlite3_column_int(raw, 0);
            attempt.Started = sqlite3_column_int64(raw, 1);
            attempt.Ended = sqlite3_column_int64(raw, 2);
            attempt.Outcome = static_cast<AttemptOutcome>(
                std::clamp(sqlite3_column_int(raw, 3), 0, static_cast<int>(AttemptOutcome::FirstTry)));
        }
        // The loop ends on anything but a row, so an error midway has to be told apart from the
        // normal end; otherwise a cut-off history would pass for a complete one.
        if (step != SQLITE_DONE)
            throw SQLite::Exception(db.getHandle(), step);
    }
    for (const PendingWrite& write : PendingWrites("attempt"))
        zodi::Merge(attempts, FromAttemptWrite(write).first);
    const auto byStart = [](const AttemptRecord& a, const AttemptRecord& b) { return a.Started < b.Started; };
    // The check is one pass over the list and spares the sort when the rows are already in order.
    if (!std::is_sorted(attempts.begin(), attempts.end(), byStart))
        std::stable_sort(attempts.begin(), attempts.end(), byStart);
    return attempts;
}

std::optional<RatingRecord> DatabaseService::GetLastRating() {
    SQLite::Database db = NewConnection();
    std::optional<RatingRecord> last;
    if (HistoryTables::Exists(db, HistoryTables::kRatings)) {
        SQLite::Statement query(db, "SELECT " + HistoryTables::RatingColumns() +
                                        R"( FROM "RatingRecord" ORDER BY "Id" DESC LIMIT 1)"); // written in time order
        if (query.executeStep())
            last = HistoryTables::ReadRating(query);
    }
    // The comparison is >=, so at equal times a kept rating beats the stored one, and a later kept
    // one beats an earlier. With a stored time of 100 and kept times of 90 and 100, the kept
    // rating of 100 is returned.
    for (const PendingWrite& write : PendingWrites("attempt"))
        if (const auto rating = FromAttemptWrite(write).second; rating && (!last || rating->Time >= last->Time))
            last = rating;
    return last;
}

// Lists the problems in Id order, each with a rating: its own if known, else the median of its
// group, else the median of all known ratings, else the default. Solves still waiting to be
// written are then marked on top.
std::vector<TrainingProblem> DatabaseService::GetTrainingProblems() {
    SQLite::Database db = NewConnection();
    db.exec("PRAGMA mmap_size = 67108864");
    std::vector<std::string> columns;
    {
        SQLite::Statement info(db, R"(PRAGMA table_info("PgnRecord"))");
        while (info.executeStep())
            columns.push_back(info.getColumn("name").getString());
    }
    // Selects NULL in place of a column the table lacks, so a database without "Rating" or
    // "FirstTry" can still be read and the column indexes below stay the same.
    const auto column = [&](const char* name) {
        const bool has = std::any_of(columns.begin(), columns.end(),
                                     [&](const std::string& c) { return Rows::SameName(c, name); });
        return has ? std::string("\"") + name + "\"" : std::string("NULL");
    };
    // The order by Id is needed for the binary search further down, not only for the caller.
    SQLite::Statement query(db, R"(SELECT "Id", "GroupId", )" + column("Rating") + R"(, "Solved", )" +
                                    column("FirstTry") + R"( FROM "PgnRecord" ORDER BY "Id")");
    std::vector<TrainingProblem> problems;
    std::map<int, std::vector<int>> known;
    std::vector<int> all;
    while (query.executeStep()) {
        TrainingProblem problem;
        problem.Id = query.getColumn(0).getInt();
        problem.GroupId = Rows::ReadInt(query.getColumn(1));
        problem.Rating = Rows::ReadInt(query.getColumn(2));
        // Zero and negative ratings count as unknown and are replaced by an estimate below;
        // RatingKnown stays false, so the caller can tell the two apart.
        problem.RatingKnown = problem.Rating > 0;
        problem.Solved = Rows::ReadBool(query.getColumn(3));
        const SQLite::Column firstTry = query.getColumn(4);
        // A NULL in "FirstTry" means not tried yet, while a stored 0 means tried and failed at
        // first. A solved problem counts as tried even without that value.
        problem.Tried = problem.Solved || firstTry.isInteger();
        problem.FirstTry = problem.Solved && Rows::ReadBool(firstTry);
        // Only known ratings are collected, so estimates never feed into the medians.
        if (problem.RatingKnown) {
            known[problem.GroupId].push_back(problem.Rating);
            all.push_back(problem.Rating);
        }
        problems.push_back(problem);
    }
    // Computed once the whole table is read, since a problem's group may get its known ratings
    // from later rows.
    const int overall = all.empty() ? kDefaultRating : Median(all);
    std::map<int, int> medians;
    for (const auto& [group, ratings] : known)
        medians[group] = Median(ratings);
    for (TrainingProblem& problem : problems)
        if (!problem.RatingKnown) {
            const auto median = medians.find(problem.GroupId);
            // If a group's known ratings are 1400, 1600 and 1700, its unrated problems get 1600; a
            // group with none gets the overall median.
            problem.Rating = median == medians.end() ? overall : median->second;
        }
    for (const SolveMark& mark : PendingSolves()) {
        const auto found = std::lower_bound(problems.begin(), problems.end(), mark.Id,
                                            [](const TrainingProblem& p, int id) { return p.Id < id; });
        // lower_bound gives the first Id not below the mark's, so equality must still be checked;
        // a mark whose Id isn't in the table is skipped.
        if (found != problems.end() && found->Id == mark.Id) {
            // A first-try success already recorded isn't taken away by a kept solve that lacks it.
            found->FirstTry = found->FirstTry || mark.FirstTry;
            found->Solved = found->Tried = true;
        }
    }
    return problems;
}

// Reads the full training list because an unrated problem's estimate depends on the other
// problems. Each call costs a pass over the whole table, so code that needs many ratings should
// call GetTrainingProblems once.
int DatabaseService::GetProblemRating(int id) {
    const std::vector<TrainingProblem> problems = GetTrainingProblems();
    const auto found = std::find_if(problems.begin(), problems.end(), [id](const TrainingProblem& p) { return p.Id == id; });
    return found == problems.end() ? kDefaultRating : found->Rating;
}

} // namespace zodi
