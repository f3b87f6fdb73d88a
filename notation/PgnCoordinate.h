#pragma once
// A board square: column (a = 1 ... h = 8) and row (1 ... 8, row 1 is White's back rank).

#include <string>

#include "notation/enums/PgnColumns.h"

namespace zodi {

struct PgnCoordinate {
    PgnColumns ColEnum;
    int Row;

    // Refuses a row outside 1 ... 8; the column is not checked.
    PgnCoordinate(int row, PgnColumns col) : ColEnum(col), Row(row) { Validate(); }
    PgnCoordinate(int row, int col) : ColEnum(static_cast<PgnColumns>(col)), Row(row) { Validate(); }

    // The square of board index 0 ... 63 (A1, B1, ..., H8); never fails for such an index.
    static constexpr PgnCoordinate FromIndex(int index) {
        return PgnCoordinate(index / 8 + 1, index % 8 + 1, Unchecked{});
    }

    [[nodiscard]] int Col() const { return static_cast<int>(ColEnum); }
    [[nodiscard]] bool IsOnBoard() const { return Col() >= 1 && Col() <= 8; }
    // Index in the board's A1 ... H8 order; only for squares on the board.
    [[nodiscard]] constexpr int Index() const { return (Row - 1) * 8 + (static_cast<int>(ColEnum) - 1); }

    void Validate() const;

    [[nodiscard]] bool Equals(const PgnCoordinate& other) const { return *this == other; }
    [[nodiscard]] int GetHashCode() const { return (Col() * 397) ^ Row; }
    // Capital column letter and row, e.g. E4.
    [[nodiscard]] std::string ToString() const;
    // Algebraic form, e.g. e4.
    [[nodiscard]] std::string ToSan() const;

    friend constexpr bool operator==(const PgnCoordinate& a, const PgnCoordinate& b) {
        return a.ColEnum == b.ColEnum && a.Row == b.Row;
    }

private:
    struct Unchecked {};
    constexpr PgnCoordinate(int row, int col, Unchecked) : ColEnum(static_cast<PgnColumns>(col)), Row(row) {}
};

// Lower-case file letter of a column 1 ... 8.
inline char FileLetter(int col) { return static_cast<char>('a' + col - 1); }

} // namespace zodi
