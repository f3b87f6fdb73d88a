#include "notation/PgnMoveModel.h"

#include <cctype>

#include "core/Errors.h"
#include "notation/PgnFenModel.h"

namespace zodi {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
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

std::optional<std::string_view> PgnMoveModel::ParseOne(std::string_view text) {
    text = TrimView(text);

    // Move number: all leading digits, then "." for White or "..." for Black. Digits without a dot
    // are no number: 0-0 is a castling.
    size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    if (digits > 0 && digits < text.size() && text[digits] == '.') {
        size_t i = 0;
        long long number = 0;
        for (; i < digits; ++i)
            if (number < 1000000000)
                number = number * 10 + (text[i] - '0');
        MovementIndex = static_cast<int>(number);
        size_t dots = 0;
        while (i + dots < text.size() && text[i + dots] == '.')
            ++dots;
        IsBlack = dots >= 2;
        i += dots;
        while (i < text.size() && text[i] == ' ')
            ++i;
        text.remove_prefix(i);
    }

    _command = std::string(text.substr(0, text.find(' ')));

    if (StartsWith(text, "O-O-O") || StartsWith(text, "0-0-0")) {
        Castling = PgnCastling::Queenside;
        text.remove_prefix(5);
    }
    if (StartsWith(text, "O-O") || StartsWith(text, "0-0")) {
        Castling = PgnCastling::Kingside;
        text.remove_prefix(3);
    }

    if (!Castling) {
        if (!text.empty() && std::string_view("KQRBNP").find(text[0]) != std::string_view::npos) {
            Piece = PgnChessPieceModel::FromNonCaseSensitiveChar(text[0], IsBlack);
            text.remove_prefix(1);
        } else {
            Piece = PgnChessPieceModel(PgnChessPiece::Pawn, IsBlack);
        }
    }

    size_t squareEnd = 0;
    while (squareEnd < text.size() && std::string_view("=+# ").find(text[squareEnd]) == std::string_view::npos)
        ++squareEnd;
    std::string squares(text.substr(0, squareEnd));
    text.remove_prefix(squareEnd);

    if (const size_t x = squares.find('x'); x != std::string::npos) {
        squares.erase(x, 1);
        IsCapture = true;
    }

    int destRow = 0;
    int destCol = 1;
    try {
        switch (squares.size()) {
        case 2:
            destCol = static_cast<int>(GetPgnColumn(squares[0]));
            destRow = RowDigit(squares[1], _command);
            break;
        case 3:
            if (std::isdigit(static_cast<unsigned char>(squares[0])))
                SourceRow = squares[0] - '0';
            else
                SourceColumn = GetPgnColumn(squares[0]);
            destCol = static_cast<int>(GetPgnColumn(squares[1]));
            destRow = RowDigit(squares[2], _command);
            break;
        case 4:
            SourceColumn = GetPgnColumn(squares[0]);
            SourceRow = RowDigit(squares[1], _command);
            destCol = static_cast<int>(GetPgnColumn(squares[2]));
            destRow = RowDigit(squares[3], _command);
            break;
        default: break;
        }
    } catch (const InvalidArgumentException& e) {
        throw InvalidArgumentException(std::string(e.what()) + " in " + Quote(_command), "data2");
    }
    if (!Castling) {
        try {
            DestinationTile = PgnCoordinate(destRow, destCol);
        } catch (const ArgumentOutOfRangeException& e) {
            throw ArgumentOutOfRangeException(e.ParamName(), e.ActualValue(),
                                              std::string(e.what()) + ": SAN move " + Quote(_command));
        }
    }

    if (StartsWith(text, "=")) {
        if (text.size() < 2 || std::string_view("QRBN").find(text[1]) == std::string_view::npos)
            throw InvalidArgumentException("SAN error: not a promotion piece in " + Quote(_command), "data2");
        PromotesTo = static_cast<PgnChessPiece>(text[1]);
        text.remove_prefix(2);
    }

    if (StartsWith(text, "+")) {
        IsCheck = true;
        text.remove_prefix(1);
    } else if (StartsWith(text, "#")) {
        IsCheckMate = true;
        if (const std::string_view after = TrimView(text.substr(1)); after.size() <= 7)
            Result = ParseResult(std::string(after));
        return std::nullopt;
    }

    if (!StartsWith(text, " "))
        return std::nullopt;
    const std::string_view rest = text.substr(1);
    // A result after a move without a mate sign ends the move.
    const std::string_view trimmed = TrimView(rest);
    if (const auto result = trimmed.size() <= 7 ? ParseResult(std::string(trimmed)) : std::nullopt;
        result || trimmed == "*") {
        Result = result;
        return std::nullopt;
    }
    return rest;
}

} // namespace zodi
