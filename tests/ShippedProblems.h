#pragma once
// A test that plays or checks one shipped problem names it by its position: the packs are ordered by
// rating, so which number a position holds changes with every new problem set. The number (and with it
// the tile "No. 1001") is looked up in the shipped database, whose path every test program is given.
//
//     const int id = ShippedId("8/8/2K3Q1/8/2bk4/2Np4/1B2q3/8 w - - 0 1");

#include <SQLiteCpp/SQLiteCpp.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zodi {

inline constexpr const char* kShippedDatabase = ZODI_SHIPPED_DB;

// The first four fields of a FEN (placement, side, castling, en passant): the position, without the
// move counters.
[[nodiscard]] inline std::string FenPosition(std::string_view fen) {
    std::istringstream in{std::string(fen)};
    std::string field, position;
    for (int i = 0; i < 4 && in >> field; ++i)
        position += (i ? " " : "") + field;
    return position;
}

// The shipped database's Id of the problem with this position (move counters may be left out); throws,
// naming the position, when no shipped problem has it.
[[nodiscard]] inline int ShippedId(std::string_view fen) {
    const std::string wanted = FenPosition(fen);
    SQLite::Database db(kShippedDatabase, SQLite::OPEN_READONLY);
    SQLite::Statement query(db, R"(SELECT "Id", "FEN" FROM "PgnRecord" WHERE "FEN" LIKE ? || '%')");
    query.bind(1, wanted);
    while (query.executeStep())
        if (FenPosition(query.getColumn(1).getString()) == wanted)
            return query.getColumn(0).getInt();
    throw std::runtime_error("no shipped problem has the position " + wanted + " (" + kShippedDatabase + ")");
}

} // namespace zodi
