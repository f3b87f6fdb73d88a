#include "notation/PgnFenModel.h"

#include <cctype>
#include <climits>

#include "core/Errors.h"

namespace zodi {

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

int ParseInt(const std::string& text) {
    const std::string t = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    if (i == t.size())
        throw FormatException("The input string '" + text + "' was not in a correct format.");
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i])))
            throw FormatException("The input string '" + text + "' was not in a correct format.");
        value = value * 10 + (t[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            throw FormatException("Value was either too large or too small for an Int32: '" + text + "'");
    }
    value = negative ? -value : value;
    if (value > INT_MAX)
        throw FormatException("Value was either too large or too small for an Int32: '" + text + "'");
    return static_cast<int>(value);
}

PgnFenModel::PgnFenModel(std::string rawString) : _raw(std::move(rawString)) {
    const std::string trimmed = Trim(_raw);
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t space = trimmed.find(' ', start);
        fields.push_back(trimmed.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos)
            break;
        start = space + 1;
    }
    if (fields.size() < 6)
        throw IndexOutOfRangeException("FEN needs six fields: '" + _raw + "'");
    _piecesRaw = fields[0];
    _activeColor = fields[1];
    _castling = fields[2];
    _enPassantRaw = fields[3];
    _halfmoveClock = ParseInt(fields[4]);
    _fullmoveNumber = ParseInt(fields[5]);
}

void PgnFenModel::AnalyzePieces() {
    if (_analyzed)
        return;
    const auto fail = [this]() { return InvalidArgumentException("FEN pieces error: " + _piecesRaw); };

    std::vector<std::string> ranks;
    size_t start = 0;
    while (true) {
        const size_t slash = _piecesRaw.find('/', start);
        ranks.push_back(_piecesRaw.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (ranks.size() != 8)
        throw fail();

    PieceList pieces;
    for (int part = 0; part < 8; ++part) {
        const int row = 8 - part;
        int col = 1;
        for (const char c : ranks[part]) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                col += c - '0';
            } else {
                auto piece = PgnChessPieceModel::FromCaseSensitiveChar(c);
                if (!piece || col > 8)
                    throw fail();
                pieces.emplace_back(PgnCoordinate(row, col), *piece);
                ++col;
            }
            if (col > 9)
                throw fail();
        }
    }

    for (auto& [coordinate, piece] : pieces)
        if (piece.Piece == PgnChessPiece::King)
            piece.MovedOnce = true;

    // Castling rights go to a king on its home square only.
    const auto grant = [&](bool black) {
        for (auto& [coordinate, piece] : pieces) {
            if (piece.Piece == PgnChessPiece::King && piece.IsBlack == black) {
                if (coordinate == PgnCoordinate(black ? 8 : 1, PgnColumns::E))
                    piece.MovedOnce = false;
                return;
            }
        }
        throw InvalidOperationException(std::string("FEN castling error: no ") + (black ? "black" : "white") +
                                        " king for the castling field " + _castling);
    };
    if (_castling.find_first_of("KQ") != std::string::npos)
        grant(false);
    if (_castling.find_first_of("kq") != std::string::npos)
        grant(true);

    _enPassant.reset();
    if (_enPassantRaw != "-" && _enPassantRaw.size() >= 2) {
        const char file = static_cast<char>(std::toupper(static_cast<unsigned char>(_enPassantRaw[0])));
        const char rank = _enPassantRaw[1];
        if (file >= 'A' && file <= 'H' && rank >= '1' && rank <= '8')
            _enPassant = PgnCoordinate(rank - '0', file - 'A' + 1);
    }

    Pieces = std::move(pieces);
    _analyzed = true;
}

} // namespace zodi
