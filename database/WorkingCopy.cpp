#include "database/WorkingCopy.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zodi::WorkingCopy {

namespace {

namespace fs = std::filesystem;

// Problem Ids that a working copy can hold: packs 1 to 9, positions 1 to 999.
constexpr int kFirstId = 1001;
constexpr int kLastId = 9999;

SQLite::Database Open(const std::string& path) {
    // Read-write, so that SQLite rolls back a journal that a crash left behind.
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    db.setBusyTimeout(DatabaseService::BusyTimeoutMs);
    return db;
}

std::vector<std::string> Columns(SQLite::Database& db, const std::string& table) {
    std::vector<std::string> names;
    SQLite::Statement info(db, "PRAGMA table_info(\"" + table + "\")");
    while (info.executeStep())
        names.push_back(info.getColumn("name").getString());
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

bool IsDamage(const SQLite::Exception& e) {
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

// Flushes a file, or a folder's entries (which makes a rename in it durable), to the disk.
void Sync([[maybe_unused]] const fs::path& path) {
#if !defined(_WIN32)
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

} // namespace

std::string Damage(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return "not a file";
    try {
        SQLite::Database db = Open(path);
        SQLite::Statement check(db, "PRAGMA quick_check");
        if (!check.executeStep())
            return "the integrity check gave no answer";
        if (const std::string result = check.getColumn(0).getString(); result != "ok")
            return result;
        const struct {
            const char* Table;
            std::vector<std::string> Needed;
        } tables[] = {
            {"PgnRecord", {"Id", "GroupId", "Solved", "FEN", "Solution"}},
            {"GroupRecord", {"Id", "Name", "ProblemsCount"}},
        };
        for (const auto& table : tables) {
            const std::vector<std::string> present = Columns(db, table.Table);
            if (present.empty())
                return std::string("the table ") + table.Table + " is missing";
            for (const std::string& column : table.Needed)
                if (!Has(present, column))
                    return std::string("the column ") + table.Table + "." + column + " is missing";
        }
    } catch (const SQLite::Exception& e) {
        // A lock or a file that cannot be written is not damage.
        return IsDamage(e) ? e.what() : std::string();
    }
    return {};
}

std::vector<SolvedProblem> Salvage(const std::string& path, const std::vector<SolveMark>& also) {
    std::vector<SolvedProblem> solved;
    std::set<int> read;
    try {
        SQLite::Database db = Open(path);
        // Read past a header that promises more pages than a truncated file holds.
        db.exec("PRAGMA writable_schema = ON");
        const std::vector<std::string> columns = Columns(db, "PgnRecord");
        const bool hasUnaided = Has(columns, "SolvedUnaided");
        const bool hasFirstTry = Has(columns, "FirstTry");
        const std::string select = std::string(R"(SELECT "Id", "FEN", "Solved", )") +
                                   (hasUnaided ? R"("SolvedUnaided")" : "NULL") + ", " +
                                   (hasFirstTry ? R"("FirstTry")" : "NULL") + R"( FROM "PgnRecord")";
        const auto take = [&](SQLite::Statement& row) {
            const int id = row.getColumn(0).getInt();
            read.insert(id);
            const auto extra = std::find_if(also.begin(), also.end(), [id](const SolveMark& m) { return m.Id == id; });
            const bool isSolved = row.getColumn(2).isInteger() && row.getColumn(2).getInt64() == 1;
            const SQLite::Column firstColumn = row.getColumn(4);
            std::optional<bool> firstTry;
            if (firstColumn.isInteger())
                firstTry = firstColumn.getInt64() == 1;
            if (!isSolved && extra == also.end() && !firstTry)
                return;
            // A solve from before the unaided column was the player's own.
            bool unaided = isSolved && (row.getColumn(3).isNull() || row.getColumn(3).getInt64() == 1);
            if (extra != also.end()) {
                unaided = unaided || extra->Unaided;
                firstTry = extra->FirstTry || firstTry.value_or(false); // a solve ends the first try
            }
            const SQLite::Column fen = row.getColumn(1);
            solved.push_back({id, fen.isText() ? DatabaseService::PositionOf(fen.getString()) : std::string(), unaided,
                              isSolved || extra != also.end(), firstTry});
        };
        try {
            SQLite::Statement all(db, select + R"( ORDER BY "Id")");
            while (all.executeStep())
                take(all);
            return solved;
        } catch (const std::exception&) {
            // A damaged page ends the scan: look up the other Ids one by one, around it.
        }
        SQLite::Statement one(db, select + R"( WHERE "Id" = ?)");
        for (int id = kFirstId; id <= kLastId; ++id) {
            if (read.count(id))
                continue;
            try {
                one.reset();
                one.bind(1, id);
                if (one.executeStep())
                    take(one);
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
        // Not a database at all, or the table is gone: nothing more can be read.
    }
    return solved;
}

CarryResult CarryInto(const std::string& fresh, const std::vector<SolvedProblem>& solved, bool byId) {
    SQLite::Database db = Open(fresh);
    db.exec("PRAGMA synchronous = EXTRA");
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    DatabaseService::CreateTables(db);

    std::map<std::string, std::vector<int>> byPosition;
    std::set<int> ids;
    {
        SQLite::Statement rows(db, R"(SELECT "Id", "FEN" FROM "PgnRecord")");
        while (rows.executeStep()) {
            const int id = rows.getColumn(0).getInt();
            ids.insert(id);
            byPosition[DatabaseService::PositionOf(rows.getColumn(1).getString())].push_back(id);
        }
    }
    // Two old rows of one position leave it unaided if either was.
    SQLite::Statement mark(db, R"(UPDATE "PgnRecord" SET "SolvedUnaided" =)"
                               R"( CASE WHEN "Solved" = 1 AND "SolvedUnaided" = 1 THEN 1 ELSE ? END,)"
                               R"( "Solved" = 1 WHERE "Id" = ?)");
    // The first try as the better of the two: none, tried, solved at the first try.
    SQLite::Statement first(db,
                            R"(UPDATE "PgnRecord" SET "FirstTry" = max(coalesce("FirstTry", -1), ?) WHERE "Id" = ?)");
    CarryResult result;
    for (const SolvedProblem& problem : solved) {
        std::vector<int> targets;
        if (!problem.Position.empty()) {
            if (const auto found = byPosition.find(problem.Position); found != byPosition.end())
                targets = found->second;
        } else if (byId && ids.count(problem.Id)) {
            targets = {problem.Id};
        }
        if (problem.Solved)
            ++(targets.empty() ? result.Lost : result.Carried);
        for (const int id : targets) {
            if (problem.Solved) {
                mark.reset();
                mark.bind(1, problem.Unaided ? 1 : 0);
                mark.bind(2, id);
                mark.exec();
            }
            if (problem.FirstTry) {
                first.reset();
                first.bind(1, *problem.FirstTry ? 1 : 0);
                first.bind(2, id);
                first.exec();
            }
        }
    }
    transaction.commit();
    return result;
}

void CompleteSchema(const std::string& path) {
    SQLite::Database db = Open(path);
    db.exec("PRAGMA synchronous = EXTRA");
    // Deferred: a complete file is only read, so that a read-only one passes.
    SQLite::Transaction transaction(db);
    DatabaseService::CreateTables(db);
    transaction.commit();
}

void Replace(const std::string& fresh, const std::string& target) {
    fs::rename(fresh, target);
    Sync(fs::path(target).parent_path());
}

std::string KeepAside(const std::string& file, const std::string& what) {
    const fs::path source(file);
    const std::string stem = source.extension() == ".db" ? source.stem().string() : source.filename().string();
    fs::path aside = source.parent_path() / (stem + "." + what + ".db");
    for (int n = 2; fs::exists(aside); ++n)
        aside = source.parent_path() / (stem + "." + what + "-" + std::to_string(n) + ".db");
    fs::copy_file(source, aside);
    Sync(aside);
    Sync(source.parent_path());
    return aside.filename().string();
}

} // namespace zodi::WorkingCopy
