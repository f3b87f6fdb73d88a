#include "notation/PgnFenModel.h"

#include <algorithm>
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

std::string Cut(std::string_view text) {
    constexpr std::size_t kQuoted = 80;
    if (text.size() <= kQuoted)
        return std::string(text);
    return std::string(text.substr(0, kQuoted)) + "... (" + std::to_string(text.size()) + " characters)";
}

std::string Quote(std::string_view text) { return "'" + Cut(text) + "'"; }

int ParseInt(const std::string& text) {
    const std::string t = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    if (i == t.size())
        throw FormatException("The input string " + Quote(text) + " was not in a correct format.");
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i])))
            throw FormatException("The input string " + Quote(text) + " was not in a correct format.");
        value = value * 10 + (t[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            throw FormatException("Value was either too large or too small for an Int32: " + Quote(text));
    }
    value = negative ? -value : value;
    if (value > INT_MAX)
        throw FormatException("Value was either too large or too small for an Int32: " + Quote(text));
    return static_cast<int>(value);
}

PgnFenModel::PgnFenModel(std::string rawString) : _raw(std::move(rawString)) {
    if (_raw.size() > kMaxFenLength)
        throw InvalidArgumentException(
            "FEN error: longer than " + std::to_string(kMaxFenLength) + " characters: " + Quote(_raw), "rawString");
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
        throw IndexOutOfRangeException("FEN needs six fields: " + Quote(_raw));
    _piecesRaw = fields[0];
    _activeColor = fields[1];
    _castling = fields[2];
    _enPassantRaw = fields[3];
    const auto counter = [&](const std::string& field, const char* name) {
        try {
            return ParseInt(field);
        } catch (const FormatException& e) {
            throw FormatException(std::string("FEN ") + name + " error: " + e.what() + " in " + Quote(_raw));
        }
    };
    _halfmoveClock = counter(fields[4], "halfmove clock");
    _fullmoveNumber = counter(fields[5], "fullmove number");
}

void PgnFenModel::AnalyzePieces() {
    if (_analyzed)
        return;
    const auto fail = [this]() { return InvalidArgumentException("FEN pieces error: " + Cut(_piecesRaw)); };
    if (_castling != "-" && (_castling.empty() || _castling.find_first_not_of("KQkq") != std::string::npos))
        throw InvalidArgumentException("FEN castling error: " + Quote(_castling) + " is neither - nor letters of KQkq");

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
        if (piece.IsMoved())
            piece.MovedOnce = true;

    // A right needs the king on its home square; it leaves the king and that side's rook unmoved.
    const auto find = [&](PgnChessPiece kind, bool black, PgnCoordinate square) -> PgnChessPieceModel* {
        for (auto& [coordinate, piece] : pieces)
            if (coordinate == square && piece.Piece == kind && piece.IsBlack == black)
                return &piece;
        return nullptr;
    };
    const auto grant = [&](bool black, bool kingSide) {
        const int row = black ? 8 : 1;
        const bool hasKing = std::any_of(pieces.begin(), pieces.end(), [&](const auto& entry) {
            return entry.second.Piece == PgnChessPiece::King && entry.second.IsBlack == black;
        });
        if (!hasKing)
            throw InvalidOperationException(std::string("FEN castling error: no ") + (black ? "black" : "white") +
                                            " king for the castling field " + Quote(_castling));
        PgnChessPieceModel* king = find(PgnChessPiece::King, black, PgnCoordinate(row, PgnColumns::E));
        PgnChessPieceModel* rook =
            find(PgnChessPiece::Rook, black, PgnCoordinate(row, kingSide ? PgnColumns::H : PgnColumns::A));
        if (king && rook)
            king->MovedOnce = rook->MovedOnce = false;
    };
    for (const char right : _castling)
        if (right != '-')
            grant(std::islower(static_cast<unsigned char>(right)) != 0, right == 'K' || right == 'k');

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
