/*
 * Checks the row range and writes squares as text, in capitals for display or in lower case for
 * SAN.
 */
#include "notation/PgnCoordinate.h"

#include "core/Errors.h"

namespace zodi {

void PgnCoordinate::Validate() const {
    if (Row < 1 || Row > 8)
        throw ArgumentOutOfRangeException("Row", std::to_string(Row), "Row can get values between 1 and 8");
}

std::string PgnCoordinate::ToString() const {
    std::string text;
    // The column is not checked on construction, so one off the board shows as its number: column
    // 9, row 4 gives 94.
    if (IsOnBoard())
        text += static_cast<char>('A' + Col() - 1);
    else
        text += std::to_string(Col());
    text += std::to_string(Row);
    return text;
}

std::string PgnCoordinate::ToSan() const {
    std::string text(1, FileLetter(Col()));
    text += std::to_string(Row);
    return text;
}

} // namespace zodi
