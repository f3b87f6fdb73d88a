/*
 * Gives each test its own SQLite file and points the static DatabaseService at it, so the service
 * and the test's own SQL meet in that file. SetUp registers the service and then creates the
 * tables; the helpers write and read rows through short-lived connections of their own; TearDown
 * unregisters the service. The registered instance is shared static state: a test may register
 * another file midway, and from then on ProblemIds follows that file while Exec, AddPack, AddRow
 * and Dump stay on the fixture's path.
 */
#pragma once
// A real database file in a fresh temporary folder, registered with DatabaseService.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/DatabaseService.h"
#include "database/FileDatabaseService.h"

namespace zodi::testing {

// A folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zodi-db-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and the
        // real name is known only after the call.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        // The error_code overload does not throw, which matters in a destructor: a folder that
        // cannot be removed is simply left behind.
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// Two kings, the white one on square n (0 = a1 ... 62 = g8), the black one on h8: one position per n.
inline std::string Fen(int n, const std::string& rest = "w - - 0 1") {
    std::string placement;
    // FEN lists rank 8 first, so the rows run downwards: Fen(0) gives "7k/8/8/8/8/8/8/K7 w - - 0
    // 1".
    for (int row = 7; row >= 0; --row) {
        int empty = 0;
        for (int col = 0; col < 8; ++col) {
            const int square = row * 8 + col;
            // The remainder keeps the white king off h8, so Fen(63) repeats Fen(0).
            const char piece = square == n % 63 ? 'K' : square == 63 ? 'k' : 0;
            if (!piece) {
                ++empty;
                continue;
            }
            if (empty)
                placement += std::to_string(empty);
            empty = 0;
            placement += piece;
        }
        if (empty)
            placement += std::to_string(empty);
        if (row)
            placement += '/';
    }
    return placement + " " + rest;
}

inline PgnModel Model(const std::string& fen, const std::string& movetext, int piecesCount = 2) {
    PgnModel model;
    model.FEN.emplace(fen);
    model.Movetext = movetext;
    model.PiecesCount = piecesCount;
    return model;
}

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        DatabaseService::Initialise(std::make_shared<FileDatabaseService>(path));
        DatabaseService::CreateIfNotExists();
    }
    // With no instance registered, a later call throws instead of reaching a file whose folder is
    // gone.
    void TearDown() override { DatabaseService::Initialise(nullptr); }

    void Exec(const std::string& sql) const {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        db.exec(sql);
    }

    void AddPack(int id, const std::string& name, int count = 0) const {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        SQLite::Statement insert(db, R"(INSERT INTO "GroupRecord" ("Id", "Name", "ProblemsCount") VALUES (?, ?, ?))");
        insert.bind(1, id);
        insert.bind(2, name);
        insert.bind(3, count);
        insert.exec();
    }

    // An empty fen gives a position derived from the Id: 1001 % 63 = 56, the white king on a8. The
    // pack's row is neither needed nor created.
    void AddRow(int id, int groupId, bool solved = false, const std::string& fen = {},
                const std::string& solution = "1. Kb2 Kg7 2. Kc3 1-0") const {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        SQLite::Statement insert(db, R"(INSERT INTO "PgnRecord" ("Id", "GroupId", "Solved", "FEN", "Moves",
            "Description", "Solution", "WhiteMoves", "PiecesCount") VALUES (?, ?, ?, ?, 2, 'Zodi vi 2', ?, 1, 2))");
        insert.bind(1, id);
        insert.bind(2, groupId);
        insert.bind(3, solved ? 1 : 0);
        insert.bind(4, fen.empty() ? Fen(id % 63) : fen);
        insert.bind(5, solution);
        insert.exec();
    }

    // Every row of the table, every column as text ("NULL" for null), in Id order.
    [[nodiscard]] std::vector<std::string> Dump(const std::string& table, bool withId = true) const {
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        // A table name cannot be a bound parameter, so it is joined into the SQL. SELECT * also
        // picks up columns that a test has added.
        SQLite::Statement query(db, "SELECT * FROM \"" + table + "\" ORDER BY \"Id\"");
        std::vector<std::string> rows;
        while (query.executeStep()) {
            std::string row;
            for (int i = withId ? 0 : 1; i < query.getColumnCount(); ++i)
                row += (query.getColumn(i).isNull() ? std::string("NULL") : query.getColumn(i).getString()) + "|";
            rows.push_back(row);
        }
        return rows;
    }

    [[nodiscard]] std::vector<int> ProblemIds() const {
        std::vector<int> ids;
        for (const PgnRecord& record : DatabaseService::GetProblemRecords())
            ids.push_back(record.Id);
        return ids;
    }

    TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::string path = folder.File("database.1.0.db");
};

} // namespace zodi::testing
