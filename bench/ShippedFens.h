#pragma once
// The positions of the shipped database's problems, in Id order, read once.

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <vector>

namespace zodi::bench {

inline const std::vector<std::string>& ShippedFens() {
    static const std::vector<std::string> fens = [] {
        SQLite::Database db(ZODI_SHIPPED_DB, SQLite::OPEN_READONLY);
        SQLite::Statement query(db, R"(SELECT "FEN" FROM "PgnRecord" ORDER BY "Id")");
        std::vector<std::string> read;
        while (query.executeStep())
            read.push_back(query.getColumn(0).getString());
        return read;
    }();
    return fens;
}

} // namespace zodi::bench
