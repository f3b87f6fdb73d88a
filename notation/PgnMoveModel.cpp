#include "notation/PgnMoveModel.h"

#include <algorithm>
#include <cctype>

#include "core/Errors.h"
#include "notation/PgnFenModel.h"

namespace zodi {

namespace {

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Cursor helpers: each reads from the front of the text and drops what it has read.

// Drops the first count characters (all when there are fewer) and returns them.
std::string_view TakeFront(std::string_view& text, size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

// Drops the leading run of characters from the set and returns it.
std::string_view TakeSpan(std::string_view& text, std::string_view set) {
    return TakeFront(text, text.find_first_not_of(set));
}

// Drops the prefix if the text starts with it.
bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The game result that the text is, white space around it aside.
std::optional<PgnPlayer> ResultOf(std::string_view text) {
    const std::string_view trimmed = TrimView(text);
    return trimmed.size() <= 7 ? ParseResult(std::string(trimmed)) : std::nullopt;
}

int RowDigit(char c, const std::string& command) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
        throw FormatException(std::string("SAN error: not a row digit: '") + c + "' in " + Quote(command));
    return c - '0';
}

} // namespace

std::optional<PgnPlayer> ParseResult(const std::string& text) {
    if (text == "1-0")
        return PgnPlayer::White;
    if (text == "0-1")
        return PgnPlayer::Black;
    if (text == "1/2-1/2")
        return PgnPlayer::None;
    return std::nullopt;
}

PgnColumns PgnMoveModel::GetPgnColumn(char c) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower < 'a' || lower > 'h')
        throw InvalidArgumentException(std::string("SAN error: not a column letter: '") + c + "'", "c");
    return static_cast<PgnColumns>(lower - 'a' + 1);
}

PgnMoveModel::PgnMoveModel(const std::string& data2) {
    if (data2.size() > kMaxMovetextLength)
        throw InvalidArgumentException(
            "SAN error: longer than " + std::to_string(kMaxMovetextLength) + " characters: " + Quote(data2), "data2");
    PgnMoveModel* current = this;
    // Trimmed once: every reply is a suffix of it, so none has white space to trim at its end.
    std::optional<std::string_view> reply = current->ParseOne(TrimView(data2));
    while (reply) {
        current->CounterMove = std::make_shared<PgnMoveModel>();
        PgnMoveModel& next = *current->CounterMove;
        // The reply's own text carries no number: its colour is the other side's.
        next.IsBlack = !current->IsBlack;
        reply = next.ParseOne(*reply);
        next.IsBlack = !current->IsBlack;
        if (next.Piece)
            next.Piece->IsBlack = next.IsBlack;
        current = &next;
    }
}

PgnMoveModel::~PgnMoveModel() {
    std::shared_ptr<PgnMoveModel> next = std::move(CounterMove);
    while (next && next.use_count() == 1)
        next = std::move(next->CounterMove);
}

// One move, read from the front of the text by the steps below; each drops what it has read.
std::optional<std::string_view> PgnMoveModel::ParseOne(std::string_view text) {
    text = TrimView(text);
    ReadMoveNumber(text);
    _command = std::string(text.substr(0, text.find(' ')));
    ReadCastling(text);
    if (!Castling)
        ReadPiece(text);
    ReadSquares(text);
    ReadPromotion(text);
    ReadCheck(text);
    return ReadReply(text);
}

// All leading digits, then "." for White or "..." for Black. Digits without a dot are no number:
// 0-0 is a castling.
void PgnMoveModel::ReadMoveNumber(std::string_view& text) {
    const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits == 0 || text.substr(digits, 1) != ".")
        return;
    long long number = 0;
    for (const char c : TakeFront(text, digits))
        if (number < 1000000000)
            number = number * 10 + (c - '0');
    MovementIndex = static_cast<int>(number);
    IsBlack = TakeSpan(text, ".").size() >= 2;
    TakeSpan(text, " ");
}

// "O-O-O" is tried first, so that its "O-O" is not taken for a kingside castling; zeros count as O.
void PgnMoveModel::ReadCastling(std::string_view& text) {
    if (Take(text, "O-O-O") || Take(text, "0-0-0"))
        Castling = PgnCastling::Queenside;
    if (Take(text, "O-O") || Take(text, "0-0"))
        Castling = PgnCastling::Kingside;
}

// A capital piece letter; without one the move is a pawn's (a small b is a column, not a bishop).
void PgnMoveModel::ReadPiece(std::string_view& text) {
    if (!text.empty() && std::string_view("KQRBNP").find(text[0]) != std::string_view::npos) {
        Piece = PgnChessPieceModel::FromNonCaseSensitiveChar(text[0], IsBlack);
        text.remove_prefix(1);
    } else {
        Piece = PgnChessPieceModel(PgnChessPiece::Pawn, IsBlack);
    }
}

// The square part runs up to a promotion, check or mate sign or the reply; its first "x" marks a
// capture. A castling reads the part too, but sets no destination.
void PgnMoveModel::ReadSquares(std::string_view& text) {
    std::string squares(TakeFront(text, text.find_first_of("=+# ")));
    if (const size_t x = squares.find('x'); x != std::string::npos) {
        squares.erase(x, 1);
        IsCapture = true;
    }
    const auto [row, column] = ReadSquareNames(squares);
    if (Castling)
        return;
    try {
        DestinationTile = PgnCoordinate(row, column);
    } catch (const ArgumentOutOfRangeException& e) {
        throw ArgumentOutOfRangeException(e.ParamName(), e.ActualValue(),
                                          std::string(e.what()) + ": SAN move " + Quote(_command));
    }
}

// Sets the source column and row that a part of 3 or 4 characters gives and returns the destination
// as (row, column), read from the last two. A part of another length reads no square: (0, 1) is off
// the board.
std::pair<int, int> PgnMoveModel::ReadSquareNames(const std::string& squares) {
    const size_t n = squares.size();
    if (n < 2 || n > 4)
        return {0, 1};
    try {
        if (n == 3 && std::isdigit(static_cast<unsigned char>(squares[0])))
            SourceRow = squares[0] - '0';
        else if (n == 3)
            SourceColumn = GetPgnColumn(squares[0]);
        if (n == 4) {
            SourceColumn = GetPgnColumn(squares[0]);
            SourceRow = RowDigit(squares[1], _command);
        }
        const int column = static_cast<int>(GetPgnColumn(squares[n - 2]));
        return {RowDigit(squares[n - 1], _command), column};
    } catch (const InvalidArgumentException& e) {
        throw InvalidArgumentException(std::string(e.what()) + " in " + Quote(_command), "data2");
    }
}

// "=" and the capital letter of the piece promoted to.
void PgnMoveModel::ReadPromotion(std::string_view& text) {
    if (!Take(text, "="))
        return;
    if (text.empty() || std::string_view("QRBN").find(text[0]) == std::string_view::npos)
        throw InvalidArgumentException("SAN error: not a promotion piece in " + Quote(_command), "data2");
    PromotesTo = static_cast<PgnChessPiece>(text[0]);
    text.remove_prefix(1);
}

// "+" or "#". After a mate sign only the game result may follow: the rest of the text is read as
// one and dropped, so that no reply follows a mate.
void PgnMoveModel::ReadCheck(std::string_view& text) {
    if (Take(text, "+")) {
        IsCheck = true;
    } else if (Take(text, "#")) {
        IsCheckMate = true;
        Result = ResultOf(text);
        text = {};
    }
}

// The text after one space, unless it is only a game result, which ends the move.
std::optional<std::string_view> PgnMoveModel::ReadReply(std::string_view text) {
    if (!Take(text, " "))
        return std::nullopt;
    if (const auto result = ResultOf(text); result || TrimView(text) == "*") {
        Result = result;
        return std::nullopt;
    }
    return text;
}

} // namespace zodi
