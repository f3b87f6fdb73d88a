/*
 * Reads a FEN in two stages and supplies text helpers that other notation code shares. The
 * constructor only cuts the text into fields and reads the two counters; AnalyzePieces later turns
 * the stored fields into pieces, castling state and the en passant square. Placement comes before
 * castling, because the rights are recorded as flags on pieces already placed. Bad input is
 * reported by exceptions whose messages quote it through Cut, which keeps them short and
 * printable.
 */
#include "notation/PgnFenModel.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "core/Errors.h"

namespace zodi {

// The casts to unsigned char matter: isspace is undefined for negative char values, which bytes
// above 0x7f can be. Text of white space alone gives an empty string.
std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

namespace {

// Length of the well-formed UTF-8 sequence at text[i] (no overlong form, no surrogate, at most
// U+10FFFF); 0 when there is none.
std::size_t SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    // 0xc0 and 0xc1 could only start overlong forms and leads above 0xf4 lie past U+10FFFF, so
    // they get 0, as do stray continuation bytes.
    const std::size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                               : lead >= 0xf0 && lead <= 0xf4                                   ? 4
                                                                                                : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
    const unsigned char second = byte(i + 1);
    // The second byte settles what the lead leaves open: after e0 or f0 a low one is overlong,
    // after ed a high one is a surrogate, after f4 a high one passes U+10FFFF.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) || (lead == 0xf0 && second < 0x90) ||
        (lead == 0xf4 && second > 0x8f))
        return 0;
    return length;
}

} // namespace

std::string Cut(std::string_view text) {
    constexpr std::size_t kQuoted = 80;
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    std::size_t i = 0;
    // Counts steps through the input, not bytes or output length: a whole UTF-8 sequence is one
    // step, so the cut never falls inside one.
    for (std::size_t characters = 0; i < text.size() && characters < kQuoted; ++characters) {
        const std::size_t length = SequenceAt(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        // Controls, C0, DEL and C1 (U+0080 ... U+009F, which some terminals act on), bytes that are not
        // UTF-8, and the backslash that begins an escape.
        const bool c1 = length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0;
        const bool escaped = length == 0 || c1 || (length == 1 && (byte < 0x20 || byte == 0x7f || byte == '\\'));
        if (!escaped) {
            shown.append(text.substr(i, length));
            i += length;
            continue;
        }
        // A C1 control takes both its bytes, so U+0085 becomes \xc2\x85; a byte that is not UTF-8
        // goes alone and reading resumes at the next.
        for (const std::size_t end = i + (c1 ? 2 : 1); i < end; ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            shown += b == '\\' ? std::string("\\\\") : std::string{'\\', 'x', digits[b >> 4], digits[b & 15]};
        }
    }
    if (i < text.size())
        shown += "... (" + std::to_string(text.size()) + " characters)";
    return shown;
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
    // Empty text and a lone sign end here.
    if (i == t.size())
        throw FormatException("The input string " + Quote(text) + " was not in a correct format.");
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i])))
            throw FormatException("The input string " + Quote(text) + " was not in a correct format.");
        value = value * 10 + (t[i] - '0');
        // The bound is one past INT_MAX so that -2147483648 can pass; testing after every digit
        // also keeps value from overflowing on long input.
        if (value > static_cast<long long>(INT_MAX) + 1)
            throw FormatException("Value was either too large or too small for an Int32: " + Quote(text));
    }
    value = negative ? -value : value;
    // Catches 2147483648 without a minus sign, the one value the loop lets through that does not
    // fit.
    if (value > INT_MAX)
        throw FormatException("Value was either too large or too small for an Int32: " + Quote(text));
    return static_cast<int>(value);
}

namespace {

// Every part of the text between separators, empty parts included.
std::vector<std::string> Split(const std::string& text, char separator) {
    // Text with n separators gives n + 1 parts: empty text gives one empty part, and two spaces in
    // a row give an empty field.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The pieces of the placement field in scan order, a8 ... h8, a7 ..., h1.
// The squares a rank of the placement describes: its digits' values and one for every other character.
int SquaresOf(const std::string& rank) {
    int squares = 0;
    for (const char c : rank)
        squares += std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 1;
    return squares;
}

PgnFenModel::PieceList ReadPlacement(const std::string& piecesRaw) {
    const auto fail = [&](const std::string& reason) {
        return MalformedFenException("FEN pieces error: " + Cut(piecesRaw), reason);
    };
    const std::vector<std::string> ranks = Split(piecesRaw, '/');
    if (ranks.size() != 8)
        throw fail("the position has " + std::to_string(ranks.size()) + " ranks where 8 are needed");
    PgnFenModel::PieceList pieces;
    for (int part = 0; part < 8; ++part) {
        const int row = 8 - part;
        // col stops at the first square too many, so the message counts the whole rank anew.
        const auto tooMany = [&]() {
            return fail("rank " + std::to_string(row) + " has " + std::to_string(SquaresOf(ranks[part])) +
                        " squares where 8 are needed");
        };
        // The next free column; 9 means the rank is full. For 3p4 it runs 1, 4, 5, 9. A rank that
        // ends below 9 is accepted.
        int col = 1;
        for (const char c : ranks[part]) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                col += c - '0';
            } else {
                auto piece = PgnChessPieceModel::FromCaseSensitiveChar(c);
                if (!piece)
                    throw fail("unknown piece letter " + Quote(std::string(1, c)) + " in rank " + std::to_string(row));
                // PgnCoordinate does not check columns, so this keeps a ninth piece from getting a
                // square off the board.
                if (col > 8)
                    throw tooMany();
                pieces.emplace_back(PgnCoordinate(row, col), *piece);
                ++col;
            }
            // Mostly for digits that run past the edge: p8 takes col to 2 and then to 10.
            if (col > 9)
                throw tooMany();
        }
    }
    return pieces;
}

// The pointer leads into the list itself so that the caller can change the piece; it holds only
// while the list is not resized. Null when no such piece stands on the square.
PgnChessPieceModel* Find(PgnFenModel::PieceList& pieces, PgnChessPiece kind, bool black, PgnCoordinate square) {
    for (auto& [coordinate, piece] : pieces)
        if (coordinate == square && piece.Piece == kind && piece.IsBlack == black)
            return &piece;
    return nullptr;
}

// Marks every king and rook as moved, then each right of the castling field leaves the king on its
// home square and that side's rook unmoved.
void GrantCastling(PgnFenModel::PieceList& pieces, const std::string& castling) {
    for (auto& [coordinate, piece] : pieces)
        if (piece.IsMoved())
            piece.MovedOnce = true;
    const auto grant = [&](bool black, bool kingSide) {
        const int row = black ? 8 : 1;
        // A right for a side with no king at all is an error, while a king away from its home
        // square or a missing corner rook just leaves the flags as they are.
        const bool hasKing = std::any_of(pieces.begin(), pieces.end(), [&](const auto& entry) {
            return entry.second.Piece == PgnChessPiece::King && entry.second.IsBlack == black;
        });
        if (!hasKing)
            throw InvalidOperationException(std::string("FEN castling error: no ") + (black ? "black" : "white") +
                                            " king for the castling field " + Quote(castling));
        PgnChessPieceModel* king = Find(pieces, PgnChessPiece::King, black, PgnCoordinate(row, PgnColumns::E));
        PgnChessPieceModel* rook =
            Find(pieces, PgnChessPiece::Rook, black, PgnCoordinate(row, kingSide ? PgnColumns::H : PgnColumns::A));
        if (king && rook)
            king->MovedOnce = rook->MovedOnce = false;
    };
    // Case gives the colour and the letter the wing: k looks at e8 and h8, Q at e1 and a1.
    for (const char right : castling)
        if (right != '-')
            grant(std::islower(static_cast<unsigned char>(right)) != 0, right == 'K' || right == 'k');
}

// A column letter in either case and a row digit; anything else, "-" included, is no square.
std::optional<PgnCoordinate> ReadEnPassant(const std::string& enPassantRaw) {
    if (enPassantRaw == "-" || enPassantRaw.size() < 2)
        return std::nullopt;
    const char file = static_cast<char>(std::toupper(static_cast<unsigned char>(enPassantRaw[0])));
    const char rank = enPassantRaw[1];
    if (file < 'A' || file > 'H' || rank < '1' || rank > '8')
        return std::nullopt;
    // e3 gives row 3, column 5; the range test above keeps the constructor from throwing.
    return PgnCoordinate(rank - '0', file - 'A' + 1);
}

} // namespace

PgnFenModel::PgnFenModel(std::string rawString) : _raw(std::move(rawString)) {
    // rawString has been moved from by now, so the messages quote _raw.
    if (_raw.size() > kMaxFenLength)
        throw InvalidArgumentException(
            "FEN error: longer than " + std::to_string(kMaxFenLength) + " characters: " + Quote(_raw), "rawString");
    // Trimmed first, since a leading space would make an empty first field and shift the rest.
    // Fields after the sixth are ignored.
    const std::vector<std::string> fields = Split(Trim(_raw), ' ');
    if (fields.size() < 6)
        throw IndexOutOfRangeException("FEN needs six fields: " + Quote(_raw));
    _piecesRaw = fields[0];
    _activeColor = fields[1];
    _castling = fields[2];
    _enPassantRaw = fields[3];
    const auto counter = [&](const std::string& field, const char* name) {
        // ParseInt sees only the one field, so its error is thrown again with the counter's name
        // and the FEN.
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
    // Must come before GrantCastling, which would take a letter such as x for Black's queenside
    // right.
    if (_castling != "-" && (_castling.empty() || _castling.find_first_not_of("KQkq") != std::string::npos))
        throw InvalidArgumentException("FEN castling error: " + Quote(_castling) + " is neither - nor letters of KQkq");
    PieceList pieces = ReadPlacement(_piecesRaw);
    GrantCastling(pieces, _castling);
    _enPassant = ReadEnPassant(_enPassantRaw);
    // Stored only once the steps that can refuse the FEN are done: after such a failure Pieces is
    // unchanged and the model counts as not analysed, so a later call starts over.
    Pieces = std::move(pieces);
    _analyzed = true;
}

} // namespace zodi
