#pragma once
// A position in Forsyth-Edwards Notation: the six fields as text, and the pieces once analysed.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "notation/PgnCoordinate.h"
#include "notation/pieces/PgnChessPieceModel.h"

namespace zodi {

class PgnFenModel {
public:
    // Splits the text into its fields; fails on fewer than six fields, a non-numeric counter or a
    // text longer than kMaxFenLength.
    explicit PgnFenModel(std::string rawString);

    // Fills Pieces (in order a8 ... h8, a7 ..., h1), the kings' castling state and EnPassant.
    // Refuses a placement that is not eight ranks of at most eight squares of digits and piece letters,
    // and a castling field other than "-" or letters of KQkq. A right is granted per side: it leaves
    // the king on its home square and the rook in that corner unmoved; every other king and rook
    // counts as moved.
    void AnalyzePieces();

    [[nodiscard]] const std::string& ToString() const { return _raw; }

    [[nodiscard]] const std::string& Raw() const { return _raw; }
    [[nodiscard]] const std::string& PiecesRaw() const { return _piecesRaw; }
    [[nodiscard]] const std::string& ActiveColor() const { return _activeColor; }
    [[nodiscard]] const std::string& Castling() const { return _castling; }
    [[nodiscard]] const std::string& EnPassantRaw() const { return _enPassantRaw; }
    [[nodiscard]] const std::optional<PgnCoordinate>& EnPassant() const { return _enPassant; }
    [[nodiscard]] int HalfmoveClock() const { return _halfmoveClock; }
    [[nodiscard]] int FullmoveNumber() const { return _fullmoveNumber; }
    [[nodiscard]] bool IsAnalyzed() const { return _analyzed; }

    using PieceList = std::vector<std::pair<PgnCoordinate, PgnChessPieceModel>>;
    PieceList Pieces;

private:
    std::string _raw;
    std::string _piecesRaw;
    std::string _activeColor;
    std::string _castling;
    std::string _enPassantRaw;
    std::optional<PgnCoordinate> _enPassant;
    int _halfmoveClock = 0;
    int _fullmoveNumber = 0;
    bool _analyzed = false;
};

// Longest FEN accepted; a real one is under 100 characters.
inline constexpr std::size_t kMaxFenLength = 256;

// Text helpers shared by the notation readers.
std::string Trim(const std::string& text);
// For error messages: the text cut to its first 80 characters (the length said after a cut), with
// control bytes, bytes that are not UTF-8 and the backslash written as escapes (\x1b, \xff, \\);
// and the same in single quotes.
std::string Cut(std::string_view text);
std::string Quote(std::string_view text);
// A decimal integer with optional sign, nothing else; FormatException otherwise.
int ParseInt(const std::string& text);

} // namespace zodi
