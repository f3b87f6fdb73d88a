#include "notation/PgnMoveModel.h"

#include <cctype>

#include "core/Errors.h"
#include "notation/PgnFenModel.h"

namespace zodi {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

int RowDigit(char c) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
        throw FormatException(std::string("Not a row digit: '") + c + "'");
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
        throw InvalidArgumentException(std::string("Not a column letter: '") + c + "'", "c");
    return static_cast<PgnColumns>(lower - 'a' + 1);
}

PgnMoveModel::PgnMoveModel(const std::string& data2) {
    std::string text = Trim(data2);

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
        text = text.substr(i);
    }

    _command = text.substr(0, text.find(' '));

    if (StartsWith(text, "O-O-O") || StartsWith(text, "0-0-0")) {
        Castling = PgnCastling::Queenside;
        text = text.substr(5);
    }
    if (StartsWith(text, "O-O") || StartsWith(text, "0-0")) {
        Castling = PgnCastling::Kingside;
        text = text.substr(3);
    }

    if (!Castling) {
        if (!text.empty() && std::string("KQRBNP").find(text[0]) != std::string::npos) {
            Piece = PgnChessPieceModel::FromNonCaseSensitiveChar(text[0], IsBlack);
            text = text.substr(1);
        } else {
            Piece = PgnChessPieceModel(PgnChessPiece::Pawn, IsBlack);
        }
    }

    size_t squareEnd = 0;
    while (squareEnd < text.size() && std::string("=+# ").find(text[squareEnd]) == std::string::npos)
        ++squareEnd;
    std::string squares = text.substr(0, squareEnd);
    text = text.substr(squareEnd);

    if (const size_t x = squares.find('x'); x != std::string::npos) {
        squares.erase(x, 1);
        IsCapture = true;
    }

    int destRow = 0;
    int destCol = 1;
    switch (squares.size()) {
    case 2:
        destCol = static_cast<int>(GetPgnColumn(squares[0]));
        destRow = RowDigit(squares[1]);
        break;
    case 3:
        if (std::isdigit(static_cast<unsigned char>(squares[0])))
            SourceRow = squares[0] - '0';
        else
            SourceColumn = GetPgnColumn(squares[0]);
        destCol = static_cast<int>(GetPgnColumn(squares[1]));
        destRow = RowDigit(squares[2]);
        break;
    case 4:
        SourceColumn = GetPgnColumn(squares[0]);
        SourceRow = RowDigit(squares[1]);
        destCol = static_cast<int>(GetPgnColumn(squares[2]));
        destRow = RowDigit(squares[3]);
        break;
    default: break;
    }
    if (!Castling)
        DestinationTile = PgnCoordinate(destRow, destCol);

    if (StartsWith(text, "=")) {
        if (text.size() < 2 || std::string("QRBN").find(text[1]) == std::string::npos)
            throw InvalidArgumentException("Not a promotion piece in '" + _command + "'", "data2");
        PromotesTo = static_cast<PgnChessPiece>(text[1]);
        text = text.substr(2);
    }

    if (StartsWith(text, "+")) {
        IsCheck = true;
        text = text.substr(1);
    } else if (StartsWith(text, "#")) {
        IsCheckMate = true;
        Result = ParseResult(Trim(text.substr(1)));
        return;
    }

    if (StartsWith(text, " ")) {
        const std::string rest = text.substr(1);
        // A result after a move without a mate sign ends the move.
        if (const auto result = ParseResult(Trim(rest)); result || Trim(rest) == "*") {
            Result = result;
            return;
        }
        CounterMove = std::make_shared<PgnMoveModel>(rest);
        CounterMove->IsBlack = !IsBlack;
        if (CounterMove->Piece)
            CounterMove->Piece->IsBlack = !IsBlack;
    }
}

} // namespace zodi
